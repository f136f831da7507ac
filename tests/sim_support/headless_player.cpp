#include "sim_support/headless_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace test {
namespace {

using Id = RunningData;

constexpr std::array Vitals{Id::Mood, Id::NB, Id::Money};
constexpr int WorthOfAHeart = 4;  // In points of mood, confidence or wealth.

}  // namespace

HeadlessPlayer::HeadlessPlayer(DataController& game, Manner manner)
    : manner(manner), game_(game), talents_(game.Tables().NaturalGiftDataDic) {}

bool HeadlessPlayer::PlayLife(const EventData* challenge) {
  BeginLife(challenge);
  const auto& relative = game_.Tables().RelativeIdentityDataDic.at(Life().GetProperty(Id::RelativeIdentity));
  const bool isHome = Life().GetProperty(Id::HomeAndAway) == 0;
  const int otherSide = isHome ? relative.RelativeIdentityStruct.Away : relative.RelativeIdentityStruct.Home;

  const bool goesOn = PlayHalf(challenge, true);
  if (goesOn && !challenge && game_.Config().UseHomeAndAway && otherSide == 1) {
    for (const int id : {Id::End_Round, Id::Current_Round}) {
      Life().SetProperty(id, game_.Tables().PropertyDataDic.at(id).InitDataParam.GetInitPropertyValue());
    }
    Life().SetProperty(Id::HomeAndAway, isHome ? 1 : 0);
    PlayHalf(nullptr, false);
  }
  game_.FileData().GetNarration(Life().GetProperty(Id::GameNarration));
  return HasLost();
}

const NarrationData* HeadlessPlayer::PlayLevel(std::span<const EventData* const> events, int relative) {
  game_.InitGame();
  Life().RandomPlayerIdentity();
  ChooseTalents();
  if (relative > 0) Life().SetProperty(Id::RelativeIdentity, relative);
  Life().GameState = ITransfer::GameStateType::Play;
  game_.StartGame();
  Life().SetProperty(Id::End_Round, 1);

  Narrate(GameTimingType::GameStart);
  const auto find = [events](const std::string& id) -> const EventData* {
    const auto found = std::ranges::find(events, id, [](const EventData* event) { return event->EventStruct.ID; });
    return found == events.end() ? nullptr : *found;
  };
  for (const EventData* event = events.empty() ? nullptr : events.front(); event && !IsOver();) {
    const EventData::Ask* ask = Choose(*event);
    if (ask) event->SelectAsk(ask->Index(), Life());
    event = ask ? find(ask->NextEventID) : nullptr;
  }
  Life().SetProperty(Id::Current_Round, Life().GetProperty(Id::Current_Round) + 1);

  const NarrationData* ending = Narrate(GameTimingType::GameEnd);
  if (ending) Life().SetProperty(Id::GameNarration, ending->NarrationStruct.ID);
  game_.FileData().MeetRelativeIdentitie(Life().GetProperty(Id::RelativeIdentity));
  rules_.StopGame(Life(), false);
  if (ending) game_.FileData().GetNarration(ending->NarrationStruct.ID);
  return ending;
}

void HeadlessPlayer::BeginLife(const EventData* challenge) {
  game_.InitGame();
  Life().RandomPlayerIdentity();
  ChooseTalents();
  if (challenge) {
    for (const int id : {Id::Sex, Id::PlayerIdentity, Id::RelativeIdentity, Id::HomeAndAway}) {
      const std::vector<int> wanted = challenge->EventTriggerParam.CheckTargetPropertyValue(id);
      if (!wanted.empty()) Life().SetProperty(id, wanted.front());
    }
  }
  Life().GameState = ITransfer::GameStateType::Play;
  game_.StartGame();
  if (challenge) Life().SetProperty(Id::End_Round, 1);
}

void HeadlessPlayer::ChooseTalents() {
  std::vector<int> offer = Life().FilteredNaturalGifts(), chosen;
  while (!offer.empty() && std::ssize(chosen) < Life().GetProperty(Id::NaturalGiftSlot)) {
    const int id = chosen.emplace_back(offer[random_.Int(0, static_cast<int>(offer.size()))]);
    std::erase(offer, id);
    for (const int rival : talents_.at(id).NaturalGiftStruct.MutexID) std::erase(offer, rival);
  }
  Life().ResetSelectNaturalGift(chosen);
}

bool HeadlessPlayer::PlayHalf(const EventData* challenge, bool isFirst) {
  Narrate(GameTimingType::GameStart);
  if (challenge) Life().AddEventData(challenge->EventStruct.ID);
  const EventData* first = challenge ? challenge : game_.GetEvent(nullptr, false);
  if (!isFirst) {
    first = game_.GetEvent(nullptr, false);  // A later half never shows its first draw.
  }
  if (first && !challenge && onDrawn) onDrawn(*first);
  if (isFirst && first) {
    Life().SetProperty(first->EventStruct.LevelPropertyType, first->EventStruct.LevelPropertyInitValue);
    Life().SetProperty(Id::TargetHPType, first->EventStruct.LevelPropertyType);
    if (!challenge && first->EventStruct.LevelPropertyType <= 0) Complain("no gauge in " + first->EventStruct.ID);
  }
  PlayRounds(first);

  if (const NarrationData* ending = Narrate(GameTimingType::GameEnd)) {
    Life().SetProperty(Id::GameNarration, ending->NarrationStruct.ID);
  }
  game_.FileData().MeetRelativeIdentitie(Life().GetProperty(Id::RelativeIdentity));
  rules_.StopGame(Life(), !challenge);
  return !IsOver();
}

void HeadlessPlayer::PlayRounds(const EventData* event) {
  while (event) {
    event = PlayEvent(*event);
    if (IsOver()) return;
    if (event) continue;
    Life().SetProperty(Id::Current_Round, Life().GetProperty(Id::Current_Round) + 1);
    const int roundsLeft = Life().GetProperty(Id::End_Round) - 1;
    if (roundsLeft < 1) return;
    Life().SetProperty(Id::End_Round, roundsLeft);
    event = game_.GetEvent(nullptr, false);
    if (event && onDrawn) onDrawn(*event);
  }
  Complain("no event left");
}

const EventData* HeadlessPlayer::PlayEvent(const EventData& event) {
  FileData& save = game_.FileData();
  const EventData::Ask* ask = Choose(event);
  if (ask) {
    event.SelectAsk(ask->Index(), Life());
    save.SelectAsk(*ask);
  }
  save.PassEvent(event.EventStruct.ID);
  if (event.IsTopEvent()) save.AddEventPlayCount(event.EventStruct.ID);
  return ask && !IsOver() ? game_.GetEvent(ask, true) : nullptr;
}

const NarrationData* HeadlessPlayer::Narrate(GameTimingType timing) {
  const NarrationData* narration = game_.GetNarrationData(timing);
  if (narration) {
    narrationsMet.insert(narration->NarrationStruct.ID);
  } else {
    Complain(timing == GameTimingType::GameStart ? "no opening" : "no ending");
  }
  return narration;
}

const EventData::Ask* HeadlessPlayer::Choose(const EventData& event) {
  const auto asks = event.AskCollection();
  if (asks.size() < 2) return asks.empty() ? nullptr : &asks.front();

  const EventData::Ask* best = nullptr;
  int bestAppeal = 0, equals = 0;
  for (const EventData::Ask& ask : asks) {
    if (ask.AskTriggerParam && !ask.AskTriggerParam->CheckPass(&Life())) continue;
    const int appeal = Appeal(ask);
    if (best && appeal < bestAppeal) continue;
    equals = best && appeal == bestAppeal ? equals + 1 : 1;
    bestAppeal = appeal;
    if (random_.Int(0, equals) == 0) best = &ask;
  }
  if (!best) Complain("no open choice in " + event.EventStruct.ID);
  return best;
}

int HeadlessPlayer::Appeal(const EventData::Ask& ask) const {
  if (manner == Manner::Random) return 0;
  if (manner == Manner::Curious) return !game_.FileData().IsSelectedAsk(ask);

  const auto change = [&ask](int id) { return ask.AskUpdateParam ? ask.AskUpdateParam->GetFixValue(id) : 0; };
  std::array<int, Vitals.size()> after;
  std::ranges::transform(Vitals, after.begin(), [&](int id) { return Life().GetProperty(id) + change(id); });
  return std::ranges::min(after) + WorthOfAHeart * (change(Id::Favorability) - change(Id::Arrogance));
}

bool HeadlessPlayer::HasLost() const {
  return std::ranges::any_of(Vitals, [this](int id) { return Life().GetProperty(id) <= 0; });
}

bool HeadlessPlayer::IsOver() const { return HasLost() || Life().GetProperty(Id::GameStop) > 0; }

void HeadlessPlayer::Complain(const std::string& what) {
  faults.insert(fmt::format("{} (relative {}, after round {})", what, Life().GetProperty(Id::RelativeIdentity),
                            Life().GetProperty(Id::Current_Round)));
}

}  // namespace test
