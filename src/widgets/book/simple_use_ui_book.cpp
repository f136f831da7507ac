#include "widgets/book/simple_use_ui_book.h"

namespace Corvane::BookPage {

void SimpleUseUIBook::OnStart() {
  const engine::Ref<SimpleUseUIBook> self = this;
  UIBook->Load();
  UIBook->LoadData([self] { return self ? static_cast<int>(self->Sprites.size()) : 0; },
                   [self](int index) { return self->Sprites.at(index); }, {});
}

}  // namespace Corvane::BookPage
