/*
 * Turns the system sound on and off from the top bar's button and keeps the button's icon in step.
 */
#include "screens/main/top_panel.h"

#include "framework/scene/transform_tools.h"
#include "kit/sound/sound_manager.h"

using namespace engine;
using namespace Corvane::Tools;

void TopPanelUI::OnCreate() {
  TopPanel_AudioButton->OnClick.Subscribe(*this, &TopPanelUI::TopPanel_AudioButton_OnClick);
}

void TopPanelUI::TopPanel_AudioButton_OnClick() {
  SoundManager& sound = *SoundManager::Instance();
  sound.SetOpenSystemVolumn(!sound.OpenSystemVolumn());
  const Node* icon = TransformTools::FindChildWithTag(&TopPanel_AudioButton->GetNode(), "button_icon");
  // Without a tagged child or an image on it the sound still switches, and only the picture is
  // left alone.
  if (Image* image = icon ? icon->Get<Image>() : nullptr) {
    image->SetSprite(sound.OpenSystemVolumn() ? Audio_On_Sprite : Audio_Off_Sprite);
  }
}
