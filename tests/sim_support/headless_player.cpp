#include "sim_support/headless_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "data/language/multilingualism.h"
#include "sim/rules/saturate.h"
#include "sim_support/fakes.h"

namespace test {
namespace {

using Id = RunningData;

constexpr std::array Vitals{Id::Mood, Id::NB, Id::Money};
constexpr int WorthOfAHeart = 4;  // In points of mood, confidence or wealth.

// Where each gauge is won: 气焰 brought down to 1, 好感 up to 9.
constexpr int QiYanWonAt = 1, HaoGanWonAt = 9;

bool IsWon(int gauge, int value) {
  return (gauge == Id::Arrogance && value <= QiYanWonAt) || (gauge == Id::Favorability && value >= HaoGanWonAt);
}

// What a tip shows of a choice's cost, as a reader weighs it: an arrow for each step of mood, confidence or wealth,
// more for leaving, and apart from that whether it costs the relative's goodwill.
struct ShownCost {
  int steps = 0;
  bool gauge = false;
};

constexpr int StepsOfLeaving = 3;

ShownCost CostShownBy(const std::string& tip) {
  constexpr std::array GaugeCosts{"气焰↑", "好感↓", "亲戚不悦"};
  std::string rest = tip;
  ShownCost cost;
  for (const std::string_view sign : GaugeCosts) {
    for (std::size_t at = rest.find(sign); at != std::string::npos; at = rest.find(sign)) {
      cost.gauge = true;
      ++cost.steps;
      rest.erase(at, sign.size());
    }
  }
  const std::string_view down = "↓";
  for (std::size_t at = rest.find(down); at != std::string::npos; at = rest.find(down, at + down.size())) ++cost.steps;
  if (rest.find("就此离场") != std::string::npos) cost.steps += StepsOfLeaving;
  return cost;
}

int TotalIds(const FileData::FightRecord& record) {
  return std::accumulate(record.FightDatas.begin(), record.FightDatas.end(), 0,
                         [](int sum, const auto& half) { return sum + static_cast<int>(half.EventDataIds.size()); });
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(DataController& game, Manner manner, bool takesOffers)
    : manner(manner), takesOffers(takesOffers), game_(game) {}

bool HeadlessPlayer::PlayLife(const EventData* challenge) {
  if (challenge) {
    SetUp();
    Start(ChallengeRecord(*challenge));
  } else {
    BeginLife();
  }
  PlayCourse(false);
  EndLife();
  return last.lost;
}

// As the challenge list sets a life up: whom and where the topic asks for, one round, and the topic first.
FileData::FightRecord HeadlessPlayer::ChallengeRecord(const EventData& challenge) {
  const auto wanted = [&challenge](int id) { return challenge.EventTriggerParam.CheckTargetPropertyValue(id); };
  if (const std::vector<int> identity = wanted(Id::PlayerIdentity); !identity.empty() && identity.front() > 0) {
    Life().SetProperty(Id::PlayerIdentity, identity.front());
  }
  if (const std::vector<int> sex = wanted(Id::Sex); !sex.empty()) Life().SetProperty(Id::Sex, sex.front());
  const std::vector<int> relatives = wanted(Id::RelativeIdentity);
  const int relative = relatives.empty() ? 0 : relatives.front();

  std::vector<int> sides = wanted(Id::HomeAndAway);
  if (sides.empty()) {
    const RelativeIdentityData* row = game_.Tables().RelativeIdentityDataDic.Find(relative);
    if (!row) sides = {0, 1};
    if (row && row->RelativeIdentityStruct.Home > 0) sides.push_back(0);
    if (row && row->RelativeIdentityStruct.Away > 0) sides.push_back(1);
    if (sides.empty()) sides = {0};
    sides = {sides[random_.Int(0, static_cast<int>(sides.size()))]};
  }
  FileData::FightRecord record{.Sex = Life().GetProperty(Id::Sex),
                               .PlayerIdentity = Life().GetProperty(Id::PlayerIdentity),
                               .NaturalGifts = Life().NaturalGifts(),
                               .RelativeIdentity = relative,
                               .EndRound = 1};
  record.FightDatas.push_back({.HomeAndAway = sides.front(), .EventDataIds = {challenge.EventStruct.ID}});
  return record;
}

const NarrationData* HeadlessPlayer::PlayLevel(const std::vector<std::shared_ptr<const EventData>>& events,
                                               int relative) {
  constexpr std::int64_t LevelId = 1;
  game_.InitGame();
  Life().SetProperty(Id::PlayerIdentity, game_.Tables().PlayerIdentityDataDic.begin()->first);
  Life().SetProperty(Id::Sex, 0);
  ChooseTalents();
  FileData::FightRecord record{.PlayerIdentity = Life().GetProperty(Id::PlayerIdentity),
                               .NaturalGifts = Life().NaturalGifts(),
                               .RelativeIdentity = relative,
                               .EndRound = 1,
                               .CustomEvent = LevelId};
  record.FightDatas.push_back({.HomeAndAway = random_.Int(0, 2), .CustomEventDatas = events});
  if (!events.empty()) record.FightDatas.front().EventDataIds.push_back(events.front()->EventStruct.ID);
  Start(std::move(record));
  PlayCourse(true);
  EndLife();
  return course_->Ending();
}

void HeadlessPlayer::BeginLife() {
  SetUp();
  Start({.Null = true});
}

// The set panel of a free life, with the random button pressed.
void HeadlessPlayer::SetUp() {
  const GameConfig& config = game_.Config();
  FileData& save = game_.FileData();
  if (takesOffers) {
    // The award centre's ads for diamonds, as many as a day allows.
    while (save.TodayLookAdGetDiamondNumbers() < config.EveryLookAdGetDiamondNumber) {
      const int before = save.TodayLookAdGetDiamondNumbers();
      WatchAd([&] { save.LookAdGetDiamond(config.EveryLookAdGetDiamondCount, config.EveryLookAdGetDiamondNumber); });
      if (save.TodayLookAdGetDiamondNumbers() == before) break;
    }
  }
  game_.InitGame();
  Life().RandomPlayerIdentity();
  Life().ResetFilteredNaturalGift();
  if (takesOffers) {
    const int owned = Life().TotalNaturalGiftCount();
    if (game_.SetPanelAddTagButtonUnlockState() && owned >= config.MaxNaturalGiftFilter &&
        config.ShowExtendNaturalGiftButton) {
      WatchAd([this] { game_.AddNaturalGiftSlots(Life()); });
    }
    if (config.InitNaturalGiftFilter < owned) {
      // The free new offers, and then one more for an ad.
      while (save.CurrentFreeUpdateTagCount < config.FreeUpdateTagCount) {
        ++save.CurrentFreeUpdateTagCount;
        Life().ResetFilteredNaturalGift();
      }
      WatchAd([this] { Life().ResetFilteredNaturalGift(); });
    }
  }
  ChooseTalents();
}

// The random button: every talent of the offer clicked in a shuffled order, so that the last that fit stay chosen.
void HeadlessPlayer::ChooseTalents() {
  std::vector<int> offer = Life().FilteredNaturalGifts(), chosen;
  const auto& talents = game_.Tables().NaturalGiftDataDic;
  while (!offer.empty() && std::ssize(chosen) < Life().GetProperty(Id::NaturalGiftSlot)) {
    const int id = chosen.emplace_back(offer[random_.Int(0, static_cast<int>(offer.size()))]);
    std::erase(offer, id);
    for (const int rival : talents.at(id).NaturalGiftStruct.MutexID) std::erase(offer, rival);
  }
  Life().ResetSelectNaturalGift(chosen);
}

// The ad gate, answered with a watched ad: the player declines to pay diamonds instead.
void HeadlessPlayer::WatchAd(const std::function<void()>& reward) {
  ++adsWatched;
  AddSaturated(game_.LookAdCount, 1);
  reward();
  game_.CountWatchedAd();
}

// What the life run does as a life begins.
void HeadlessPlayer::Start(FileData::FightRecord record) {
  Life().GameState = ITransfer::GameStateType::Play;
  game_.FileData().CurrentFreeUpdateTagCount = 0;
  isFree_ = record.Null;
  course_.emplace(game_, game_.runningData, std::move(record));
  last = {};
  roundsBefore_ = 0;
}

void HeadlessPlayer::PlayCourse(bool isLevel) {
  bool isFirst = true;
  do {
    PlayHalf(std::exchange(isFirst, false), isLevel);
  } while (course_->MoveToNextHalf());
}

void HeadlessPlayer::PlayHalf(bool isFirst, bool isLevel) {
  const NarrationData* opening = course_->OpenHalf();
  if (opening) {
    narrationsMet.insert(opening->NarrationStruct.ID);
  } else {
    Complain("no opening");
  }
  const EventData* event = Fetch(nullptr);
  if (isFirst && isFree_ && event && course_->GetGauge()->property <= 0) {
    Complain("no gauge in " + event->EventStruct.ID);
  }
  // A later half passes over the event that it fetched as it opened.
  if (!isFirst) event = Fetch(nullptr);
  if (!event && !isLevel) Complain("no event left");
  while (event) {
    PlayEvent(*event);
    if (!course_->AdvanceAfter(*event, chosen_)) break;
    event = Fetch(chosen_);
    if (!event && !isLevel) Complain("no event left");
  }
  if (const NarrationData* ending = course_->CloseHalf()) {
    narrationsMet.insert(ending->NarrationStruct.ID);
  } else {
    Complain("no ending");
  }
  roundsBefore_ += Life().GetProperty(Id::Current_Round);
}

const EventData* HeadlessPlayer::Fetch(const EventData::Ask* ask) {
  const int idsBefore = TotalIds(course_->Record());
  const EventData* event = course_->GetNextEvent(ask);
  if (event && onDrawn && TotalIds(course_->Record()) > idsBefore) onDrawn(*event);
  return event;
}

void HeadlessPlayer::PlayEvent(const EventData& event) {
  if (onPlayed) onPlayed(event);
  const bool choosing = event.AskCollection().size() > 1;
  triedOut_.clear();
  if (takesOffers && choosing) {
    TryLockedChoices(event);
    UseRedFlower();
  }
  chosen_ = Choose(event);
  if (chosen_) course_->Take(*chosen_);
  NoteGauge();
}

bool HeadlessPlayer::IsLocked(const EventData::Ask& ask) const {
  return ask.AskTriggerParam && !ask.AskTriggerParam->CheckPass(&Life()) && !triedOut_.contains(&ask);
}

// Every locked choice tried out for an ad, once the first life is over, as its button offers. The buttons are locked
// or open as the choices are offered, so each locked one asks for its own ad, and a tried one opens.
void HeadlessPlayer::TryLockedChoices(const EventData& event) {
  if (game_.FileData().GameCount == 0) return;
  std::vector<const EventData::Ask*> locked;
  for (const EventData::Ask& ask : event.AskCollection()) {
    if (IsLocked(ask)) locked.push_back(&ask);
  }
  for (const EventData::Ask* ask : locked) {
    WatchAd([&] { LiftRequirement(*ask, Life()); });
    triedOut_.insert(ask);
  }
}

// The red flower beside the portrait, while the gauge is still to be won; an ad brings one when none is left.
void HeadlessPlayer::UseRedFlower() {
  const LifeCourse::Gauge gauge = course_->GetGauge().value_or(LifeCourse::Gauge{});
  if (gauge.property <= 0 || game_.FileData().GameCount <= 0) return;
  if (IsWon(gauge.property, Life().GetProperty(gauge.property))) return;
  if (!game_.UseRedFlower(1)) {
    WatchAd([this] { game_.GetRedFlower(1); });
    if (!game_.UseRedFlower(1)) return;
  }
  GiveRedFlower(gauge, Life());
}

void HeadlessPlayer::NoteGauge() {
  const int gauge = Life().GetProperty(Id::TargetHPType);
  if (last.roundWon > 0 || gauge <= 0 || !IsWon(gauge, Life().GetProperty(gauge))) return;
  last.roundWon = roundsBefore_ + Life().GetProperty(Id::Current_Round) + 1;
}

// The result card, and what the player does with it.
void HeadlessPlayer::EndLife() {
  const NarrationData* ending = course_->Ending();
  if (ending) game_.FileData().GetNarration(ending->NarrationStruct.ID);
  last.lost = std::ranges::any_of(Vitals, [this](int id) { return Life().GetProperty(id) <= 0; });
  last.special = ending && ending->NarrationStruct.Special;
  const int gauge = Life().GetProperty(Id::TargetHPType);
  last.won = !last.lost && gauge > 0 && IsWon(gauge, Life().GetProperty(gauge));
  if (!last.won) last.roundWon = 0;
  if (takesOffers) ControllerSeams::GiveShareReward(game_);
}

const EventData::Ask* HeadlessPlayer::Choose(const EventData& event) {
  const auto asks = event.AskCollection();
  if (asks.size() < 2) return asks.empty() ? nullptr : &asks.front();

  const EventData::Ask* best = nullptr;
  int bestAppeal = 0, equals = 0;
  for (const EventData::Ask& ask : asks) {
    if (IsLocked(ask)) continue;
    const int appeal = Appeal(ask);
    if (best && appeal < bestAppeal) continue;
    equals = best && appeal == bestAppeal ? equals + 1 : 1;
    bestAppeal = appeal;
    if (random_.Int(0, equals) == 0) best = &ask;
  }
  if (!best) Complain("no open choice in " + event.EventStruct.ID);
  return best;
}

// What a player who sees the bars and the tip expects of the lowest bar after the choice: each arrow of a cost is a
// step down the bar it names, and what the choice gains is not shown. A gauge cost or leaving comes after any other.
int HeadlessPlayer::BarsAfterShownCost(const std::string& tip) const {
  constexpr int StepOfAnArrow = 10;  // Of 100, about what an ordinary cost takes.
  constexpr int Shunned = -1000;     // Below anything that the bars can show.
  constexpr std::array<std::pair<std::string_view, int>, Vitals.size()> Bars{
      {{"心情", Id::Mood}, {"社牛", Id::NB}, {"财富", Id::Money}}};
  if (CostShownBy(tip).gauge || tip.find("就此离场") != std::string::npos) return Shunned;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& [name, id] : Bars) {
    int value = Life().GetProperty(id);
    const std::size_t at = tip.find(name);
    if (at != std::string::npos) {
      const bool steep = tip.compare(at + name.size(), std::string_view("↓↓").size(), "↓↓") == 0;
      value -= StepOfAnArrow * (steep ? 2 : 1);
    }
    lowest = std::min(lowest, value);
  }
  return lowest;
}

int HeadlessPlayer::Appeal(const EventData::Ask& ask) const {
  constexpr int GaugeCostWeighs = 100;  // A reader takes any other cost first.
  switch (manner) {
    case Manner::Random: return 0;
    case Manner::Curious: return !game_.FileData().IsSelectedAsk(ask);
    case Manner::Reader: {
      const ShownCost cost = CostShownBy(Multilingualism::Instance().GetValue(ask.AskTip, true));
      return -(cost.steps + (cost.gauge ? GaugeCostWeighs : 0));
    }
    case Manner::Careful: return BarsAfterShownCost(Multilingualism::Instance().GetValue(ask.AskTip, true));
    case Manner::BestNumbers: break;
  }
  const auto change = [&ask](int id) { return ask.AskUpdateParam ? ask.AskUpdateParam->GetFixValue(id) : 0; };
  std::array<int, Vitals.size()> after;
  std::ranges::transform(Vitals, after.begin(), [&](int id) { return Life().GetProperty(id) + change(id); });
  return std::ranges::min(after) + WorthOfAHeart * (change(Id::Favorability) - change(Id::Arrogance));
}

void HeadlessPlayer::Complain(const std::string& what) {
  faults.insert(fmt::format("{} (relative {}, after round {})", what, Life().GetProperty(Id::RelativeIdentity),
                            Life().GetProperty(Id::Current_Round)));
}

}  // namespace test
