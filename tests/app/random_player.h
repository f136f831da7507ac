#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/random.h"
#include "game/game.h"

namespace test {

// Someone who clicks, drags, wheels, types and presses keys with no plan, in long frames. To get anywhere they aim at
// what the pointer can reach, and most of all at what they have tried least.
class RandomPlayer {
 public:
  explicit RandomPlayer(engine::Random& random) : random_(random) {}

  void Wander(int moves);
  // In the award centre.
  void Redeem(std::string giftCode);
  // These go astray now and then, and are false when `maxMoves` did not get them there.
  [[nodiscard]] bool ReturnToTheSetPanel(int maxMoves = 1000);
  [[nodiscard]] bool StartALife(int maxMoves = 1000);
  [[nodiscard]] bool FinishTheLife(int maxMoves = 3000);

  // The last few moves and what is on the screen, for a failure message.
  std::string Whereabouts() const;

  std::set<UIStateType> statesSeen;
  bool waitsForAnswers = true;  // Off, only a wait mask makes them wait for a server.

 private:
  struct Target {
    engine::Node* node;
    std::size_t kind;  // The rows of a list are all one kind.
    float rank = 0;
  };

  bool Pursue(const std::function<bool()>& done, const std::function<bool()>& moveTowards, int maxMoves);
  bool ClickIfInReach(const engine::Node& node);
  bool TakeAWayBack();
  bool TakeATurn();

  void Move();
  void UsePointer();
  void UseKeyboard();
  void PressAKey();
  void Wait(int frames);

  static void Collect(engine::Node& node, std::size_t kind, std::vector<Target>& targets);
  static std::vector<Target> Targets();
  const engine::Node* ChooseTarget();
  engine::Vec2 Anywhere();

  engine::Random& random_;
  std::unordered_map<std::size_t, int> tries_;  // By kind of target.
  std::vector<std::string> trail_;
};

}  // namespace test
