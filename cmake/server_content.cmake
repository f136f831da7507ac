# Compiles the files of content/server/ into the stand-in server (services/built_in_content.h).
set(server_content ${PROJECT_SOURCE_DIR}/content/server)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${server_content}/example_levels.json ${server_content}/gift_codes.json)
file(READ ${server_content}/example_levels.json example_levels)
file(READ ${server_content}/gift_codes.json gift_codes)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/built_in_content.cpp @ONLY CONTENT [[
#include "services/built_in_content.h"

std::string_view services::ExampleLevelsJson() { return R"json(@example_levels@)json"; }
std::string_view services::GiftCodesJson() { return R"json(@gift_codes@)json"; }
]])
target_sources(services PRIVATE ${PROJECT_BINARY_DIR}/built_in_content.cpp)
