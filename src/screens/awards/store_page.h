#pragma once

#include <string>

// Shows the game's store page in the browser. A tip says so when there is no address, or it cannot be opened.
void OpenStorePage(const std::string& url);
