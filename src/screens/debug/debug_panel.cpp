/*
 * Lists log messages as coloured lines, each a copy of the template, and can send errors to the
 * level server. OnCreate subscribes to the log and wires the buttons and grips; Close ends the log
 * subscription as well as hiding the panel.
 */
#include "screens/debug/debug_panel.h"

#include "engine/ui/canvas.h"
#include "framework/scene/scene_object_tools.h"
#include "kit/look/copies.h"
#include "levels/client/level_client.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace Corvane::Tools;

namespace {

struct LineLook {
  LogLevel level;
  std::string_view name;
  std::string_view color;
};

// Also the filter: ShowLine drops a message whose level is not in this table.
constexpr LineLook LineLooks[] = {{LogLevel::Error, "Error", "#FF3654"},
                                  {LogLevel::Warning, "Warning", "#FF8F37"},
                                  {LogLevel::Exception, "Exception", "#1000FF"}};

}  // namespace

void DebugPanelUI::OnCreate() {
  OnLog().Subscribe(*this, &DebugPanelUI::ShowLine);
  CloseButton->OnClick.Subscribe(*this, &DebugPanelUI::Close);
  ClearButton->OnClick.Subscribe(*this, [this] { kit::ClearCopies(*Content); });
  RemoveFileDataButton->OnClick.Subscribe(*this, [] { DataController::Instance().ClearFileData(); });

  for (const Ref<Node>& grip : DragPanels) {
    SceneObjectTools::SetEventTrigger(
        grip.Get(), PointerEvent::Kind::Drag, [panel = Ref(GetNode())](const PointerEvent& drag) {
          // The drag is measured on the screen and the position in canvas units. At a scale of
          // 1.5, a drag of 30 moves the panel by 20, which keeps it under the pointer.
          panel->SetAnchoredPosition(panel->AnchoredPosition() + drag.delta / Canvas::RootOf(*panel)->ScaleFactor());
        });
  }
}

void DebugPanelUI::ShowLine(const LogMessage& message) {
  const LineLook* look = std::ranges::find(LineLooks, message.level, &LineLook::level);
  if (look == std::end(LineLooks)) return;

  Text& line = Instantiate(*TextTemplate, Content.Get());
  line.GetNode().tag = DefaultTag;
  line.GetNode().SetActive(true);
  line.SetText(fmt::format("{}:<color={}>{}\r\n{}</color>", look->name, look->color, message.text, message.stackTrace));

  // Warnings and exceptions are listed but not uploaded.
  if (message.level == LogLevel::Error && DataController::Instance().Config().UseServerEvent) {
    LevelClient::Instance().UploadError(message.text + "-->" + message.stackTrace);
  }
}

void DebugPanelUI::Close() {
  // Without this the hidden panel would go on adding lines and uploading errors.
  OnLog().UnsubscribeAll(*this);
  GetNode().SetActive(false);
}
