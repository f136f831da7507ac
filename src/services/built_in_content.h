#pragma once

#include <string_view>

// The files of content/server/, which the build compiles in so that the server needs nothing beside it.
namespace services {

std::string_view ExampleLevelsJson();
std::string_view GiftCodesJson();

}  // namespace services
