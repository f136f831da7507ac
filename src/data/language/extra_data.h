#pragma once

#include <any>
#include <map>
#include <string>

// What a caller hands through a text lookup to the text hook.
using ExtraData = std::map<std::string, std::any>;
