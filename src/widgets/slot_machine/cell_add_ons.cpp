/*
 * Draws the extras of a cell from the values that its element carries. At creation each add-on
 * subscribes to the cell view on its own node; every load then looks up the add-on's key and hands
 * the payload, or null, to Show. Views are reused for other elements, so Show has to clear what
 * the last one left as well as draw the new.
 */
#include "widgets/slot_machine/cell_add_ons.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/animation/particle_emitter.h"
#include "engine/templates/object_template.h"
#include "framework/tools/change_type.h"
#include "widgets/behaviours/wait_time_destroy.h"

namespace Corvane::SlotMachine::OtherElementValueComponent {
namespace {

using namespace engine;

// Empty for no payload and for one of another type.
template <class T>
T PayloadAs(const std::any* payload) {
  // The pointer form of any_cast gives null for a null pointer or another type and does not throw.
  // The type must match exactly: an int is not read as a float.
  const T* value = std::any_cast<T>(payload);
  return value ? *value : T();
}

void ShowOrHide(Text& label, std::string text) {
  label.GetNode().SetActive(!text.empty());
  label.SetText(std::move(text));
}

}  // namespace

void CellAddOn::OnCreate() {
  UISlotMachineRound_Element = GetNode().Get<SlotMachine::UISlotMachineRound_Element>();
  UISlotMachineRound_Element->OnLoad.Subscribe(*this, &CellAddOn::Redraw);
}

void CellAddOn::Redraw() {
  const ElementPtr& element = UISlotMachineRound_Element->Element();
  // Held for the whole call, since Show gets a bare pointer into this value.
  const ValuePtr value = element ? element->FindValue(Key()) : nullptr;
  Show(value ? &value->Value() : nullptr);
}

void BoxSlotMachineElementComponent::Show(const std::any* payload) {
  // Any value under the key shows the frame, even one whose payload is not a Look.
  BoxImage->GetNode().SetActive(payload != nullptr);
  const auto* look = std::any_cast<BoxSlotMachineElementValue::Look>(payload);
  if (!look) return;
  const auto& [sprite, color] = *look;
  if (sprite) BoxImage->SetSprite(sprite);
  BoxImage->SetColor(color);
}

void CountSlotMachineElementComponent::Show(const std::any* payload) {
  // An empty payload, as a count of 0 has, hides the label; a count of 3 reads "x3".
  ShowOrHide(*CountText, payload && payload->has_value() ? "x" + Corvanes::ChangeType<std::string>(*payload) : "");
}

// Without a value the sprite goes too, or a pooled view would keep the icon of the last cell that it showed.
void IconSlotMachineElementComponent::Show(const std::any* payload) {
  IconImage->SetSprite(PayloadAs<SpritePtr>(payload));
  IconImage->GetNode().SetActive(IconImage->GetSprite() != nullptr);
}

void MsgSlotMachineElementComponent::Show(const std::any* payload) {
  ShowOrHide(*MsgText, PayloadAs<std::string>(payload));
}

void PlayEffectSlotMachineElementComponent::ListenDestroy(Node& effect) {
  float longest = 0;
  for (const auto* emitter : effect.GetAllInChildren<ParticleEmitter>()) {
    longest = std::max(longest, emitter->Style().duration);
  }
  // With no emitters the time stays 0.
  effect.Add<SingleComponent::WaitTimeDestroy>().time = longest;
}

void PlayEffectSlotMachineElementComponent::Show(const std::any* payload) {
  if (const auto effect = PayloadAs<PlayEffectSlotMachineElementValue::Effect>(payload)) {
    ListenDestroy(effect->Instantiate(&*EffectRootRectTrans));
  }
}

}  // namespace Corvane::SlotMachine::OtherElementValueComponent
