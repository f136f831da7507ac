#pragma once

#include <functional>
#include <vector>

#include "framework/badges/generic_red_pointer_manager.h"

// The game's badge types. The tree may use other numbers as well.
enum class RedPointerType : int {
  None = 0,
  主界面 = 1,
  天赋一览按钮 = 2,
  天赋面板 = 3,
  天赋面板_天赋项 = 4,
};

using IRedPointerElement = Corvane::RedPointer::UI::IRedPointerElement<RedPointerType>;

// The game's one tree of badge counts.
class RedPointerManager : public Corvane::RedPointer::RedPointerManager<RedPointerType> {
 public:
  using RedPointerKey = Corvane::RedPointer::RedPointerKey;
  using RedPointerNode = Corvane::RedPointer::RedPointerNode<RedPointerType>;
  using TreeSource = std::function<std::vector<Corvane::RedPointer::RedPointerEntry>()>;

  RedPointerManager();

  // Says where the tree comes from. It is asked once, at the first use of Instance; without one there are no badges.
  static void SetTreeSource(TreeSource source);
  static RedPointerManager& Instance();
};
