#pragma once

#include <vector>

#include "widgets/book/ui_book.h"

namespace Corvane::BookPage {

// An example of use: fills the book on its node with a list of pictures, and turns its pages for two buttons.
class SimpleUseUIBook : public engine::Component {
 public:
  engine::Ref<Book::UIBook> UIBook;
  std::vector<engine::SpritePtr> Sprites;

  void LastPage(float time) { UIBook->SimulationFlippingPage(true, time); }
  void NextPage(float time) { UIBook->SimulationFlippingPage(false, time); }

 private:
  void OnCreate() override { UIBook = GetNode().Get<Book::UIBook>(); }
  void OnStart() override;
};

}  // namespace Corvane::BookPage
