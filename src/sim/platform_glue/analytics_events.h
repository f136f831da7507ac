#pragma once

#include <string>

class FileData;
class ITransfer;
namespace platform {
class Sdk;
}

// The five events that the game sends to the platform's analytics.
namespace AnalyticsEvents {

// Who sends: the platform, and the player's id there, which every event carries.
struct Sender {
  platform::Sdk& sdk;
  std::string playerId;
};

void EnterGame(const Sender& sender, const FileData& save);
void GameStart(const Sender& sender, const ITransfer& life);
// With the shares and the ads of the life.
void GameEnd(const Sender& sender, const ITransfer& life, int shareCount, int lookAdCount);
void Share(const Sender& sender, int result);
void Ad(const Sender& sender, int result, int pos);

}  // namespace AnalyticsEvents
