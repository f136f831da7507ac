/*
 * Plays the level editor through simulated pointer and keyboard input. Tap, Fill and Select bring
 * a control into view and then work it. The writing helpers chain them: they press an add button
 * and go on with the last element of the list, so they count on the new row being appended by the
 * time Tap returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kit/dialogs/dialog_services.h"
#include "levels/editor/editor_panel.h"
#include "support/keyboard.h"
#include "support/pointer.h"

// A player's hands in the level editor and the browser. Each step scrolls to its control first.
namespace test {

using EventPage = CustomEventEditorEventPageUI;

inline void Tap(const engine::Component& control) {
  ScrollIntoView(control.GetNode());
  Click(control);
}

inline void Fill(engine::InputField& field, std::string text) {
  ScrollIntoView(field.GetNode());
  TypeInto(field, std::move(text));
  PressKey(engine::Key::Enter);
}

// ASSERT_NE leaves just this function, so after an unknown option nothing is chosen and the
// calling test runs on with a failure recorded.
inline void Select(engine::Dropdown& dropdown, const std::string& option) {
  const auto found = std::ranges::find(dropdown.Options(), option);
  ASSERT_NE(found, dropdown.Options().end()) << option;
  ScrollIntoView(dropdown.GetNode());
  Choose(dropdown, static_cast<int>(found - dropdown.Options().begin()));
}

inline std::string Selected(const engine::Dropdown& dropdown) { return dropdown.Options().at(dropdown.Value()); }

// Taps a bubble or a choice, and types its text into the dialog.
inline void Retype(const engine::Button& button, std::string text) {
  // The tap comes first, because Fill writes into the one input panel of DialogServices, whichever
  // button was tapped.
  Tap(button);
  Fill(*DialogServices::Instance().InputPanel->InputValueField, std::move(text));
}

inline EventPage& WriteEvent(CustomEventEditorPanelUI& editor, std::string name) {
  Tap(*editor.EditorCustomEvent_AddEventButton);
  Fill(*editor.Pages.back()->EventNameText, std::move(name));
  return *editor.Pages.back();
}

inline TalkRow& WriteLine(EventPage& page, const engine::Button& addButton, std::string text) {
  Tap(addButton);
  Retype(*page.TalkItemUIs.back()->EditButton, std::move(text));
  return *page.TalkItemUIs.back();
}

inline ChoiceRow& WriteChoice(EventPage& page, std::string title) {
  Tap(*page.AddAskButton);
  Retype(*page.AskItemUIs.back()->Item->SelfButton, std::move(title));
  return *page.AskItemUIs.back();
}

inline void WriteChange(ChoiceRow& choice, const std::string& property, const std::string& symbol, std::string value) {
  Tap(*choice.AddChangeButton);
  Select(*choice.Changes.back()->PropertyDropdown, property);
  Select(*choice.Changes.back()->OperatorDropdown, symbol);
  Fill(*choice.Changes.back()->ValueField, std::move(value));
}

// Only the row is scrolled to. Both centres are read after that, since scrolling moves them, and
// the target is taken wherever it then lies.
inline void DragOnto(const TalkRow& row, const engine::Component& target) {
  ScrollIntoView(row.GetNode());
  DragBetween(CenterOf(row.Handle->GetNode()), CenterOf(target.GetNode()));
}

}  // namespace test
