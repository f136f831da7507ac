#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// An http or https address.
bool IsWebUrl(std::string_view url);
// A web address on this very machine.
bool IsLoopbackUrl(const std::string& url);
// The file that "file://" + path or a bare absolute path names. The path is taken as it stands, without unescaping.
std::optional<std::string> LocalPathOf(std::string_view url);

// Percent-encodes one value of a query or a form: all but letters, digits and "-._~".
std::string EscapeUrlValue(std::string_view value);
// Percent-encodes only what no address may hold: blanks, control characters and bytes beyond ASCII.
std::string EscapeStrayBytes(std::string_view url);
// "a=1&b=2", in the order given.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
