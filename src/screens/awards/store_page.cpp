/*
 * Hands the address to the application to open. Failures end in a tip, and the caller gets no
 * result to act on.
 */
#include "screens/awards/store_page.h"

#include "engine/application/application.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/shell/screen_shell.h"

void OpenStorePage(ScreenShell& shell, const std::string& url) {
  if (shell.settings.StoreUrl.empty()) return shell.dialogs->ShowTip("还没有设置商店页面的地址");
  if (!engine::Application::Instance().OpenUrl(url)) shell.dialogs->ShowTip("没能打开商店页面");
}
