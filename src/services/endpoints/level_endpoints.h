#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "services/endpoints/reply.h"
#include "services/store/level_store.h"

namespace services {

using Form = std::map<std::string, std::string, std::less<>>;

// The level server's protocol: forms in, JSON out, with "code" 0 or a refusal that the game shows to the player. The
// login believes whichever id it is given; every other request must carry the token of that id's latest login.
class LevelEndpoints {
 public:
  LevelEndpoints(Database& database, bool requireUnlock) : store_(database), requireUnlock_(requireUnlock) {}

  Reply Answer(std::string_view endpoint, const Form& form);

 private:
  using Json = nlohmann::json;

  Json Login(const Form& form);
  Json Unlock(const Form& form);
  Json Add(const Form& form);
  Json Update(const Form& form);
  Json Get(const Form& form);
  Json List(const Form& form);
  Json Like(const Form& form);
  Json Remove(const Form& form);
  Json UploadError(const Form& form);

  // These raise the refusal where there is no such player or level.
  Player Sender(const Form& form);
  Level NamedLevel(const Form& form);
  Level OwnLevel(const Form& form);

  bool CanCreate(const Player& player) const { return player.unlocked || !requireUnlock_; }

  LevelStore store_;
  bool requireUnlock_;
};

}  // namespace services
