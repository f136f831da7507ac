#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

// Makes the Text of its node show the game's language text of a key. It does not follow a change of language.
class MultilingualismUIText : public engine::Component {
 public:
  void SetKey(std::string key);

  std::string Key;

 protected:
  void OnCreate() override;
  void Refresh();

 private:
  virtual std::string TextOfKey() const;

  engine::Ref<engine::Text> text_;
};

namespace Corvane::Framework::Language {

// The same for the framework's texts; it follows the language and, in the editor, changes to Key.
class MultilingualismUIText : public ::MultilingualismUIText {
 protected:
  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override;

 private:
  std::string TextOfKey() const override;

  std::string lastKey_;
};

}  // namespace Corvane::Framework::Language
