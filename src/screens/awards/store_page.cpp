#include "screens/awards/store_page.h"

#include "engine/io/application.h"
#include "screens/main/simulator_ui.h"

void OpenStorePage(const std::string& url) {
  SimulatorUI& ui = SimulatorUI::Instance();
  if (ui.settings.StoreUrl.empty()) return ui.ShowTip("还没有设置商店页面的地址");
  if (!engine::Application::Instance().OpenUrl(url)) ui.ShowTip("没能打开商店页面");
}
