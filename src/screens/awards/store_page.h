#pragma once

#include <string>

class ScreenShell;

// Shows the game's store page in the browser. A tip says so when there is no address, or it cannot be opened.
void OpenStorePage(ScreenShell& shell, const std::string& url);
