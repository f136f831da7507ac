/*
 * Writes the text of a key into the Text of the node, at creation and when SetKey is called. Both
 * classes share Refresh; the virtual TextOfKey chooses the table that it reads.
 */
#include "data/language/multilingualism_ui_text.h"

#include "data/language/corvane_multilingualism.h"
#include "data/language/multilingualism.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

using namespace engine;

void MultilingualismUIText::SetKey(std::string key) {
  Key = std::move(key);
  Refresh();
}

void MultilingualismUIText::OnCreate() {
  text_ = GetNode().Get<Text>();
  Refresh();
}

void MultilingualismUIText::Refresh() {
  if (!Key.empty() && text_) text_->SetText(TextOfKey());
}

// At global scope the name means the game's table; in the namespace below, the same expression
// reads the framework's.
std::string MultilingualismUIText::TextOfKey() const { return Multilingualism::Instance().GetValue(Key, false); }

namespace Corvane::Framework::Language {

void MultilingualismUIText::OnCreate() {
  if (Application::IsPlaying()) {
    Multilingualism::Instance().OnSystemLanguageChanged.Subscribe(*this, &MultilingualismUIText::Refresh);
  }
  ::MultilingualismUIText::OnCreate();
}

bool MultilingualismUIText::AtRest() const { return !Application::IsEditor() || Key == lastKey_; }

void MultilingualismUIText::OnFrame() {
  if (!Application::IsEditor() || Key == lastKey_) return;
  // It starts empty, so a key that was set beforehand counts as one change.
  lastKey_ = Key;
  Refresh();
}

std::string MultilingualismUIText::TextOfKey() const { return Multilingualism::Instance().GetValue(Key, false); }

}  // namespace Corvane::Framework::Language
