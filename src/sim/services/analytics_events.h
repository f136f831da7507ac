#pragma once

class DataController;
class ITransfer;

// The five events that the game sends to the platform's analytics.
namespace AnalyticsEvents {

void EnterGame(DataController& controller);
void GameStart(DataController& controller, const ITransfer& life);
void GameEnd(DataController& controller, const ITransfer& life);
void Share(DataController& controller, int result);
void Ad(DataController& controller, int result, int pos);

}  // namespace AnalyticsEvents
