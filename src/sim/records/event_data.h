#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/records/rows.h"
#include "sim/rules/compare_data_param.h"
#include "sim/rules/rate_formula.h"
#include "sim/rules/special_select.h"
#include "sim/rules/talk_line.h"
#include "sim/rules/update_data_param.h"

class FileData;

// One exchange across the table: some lines, then the player's choices. The controller owns the events of the tables
// and hands them out as const; a user-made level owns its own, and the editor changes those. Its choices point back
// at it, so it never moves.
class EventData {
 public:
  // A choice, written "title^condition^effect^tip^answer^sound^effect name". Fields may be left out from the right.
  class Ask {
   public:
    Ask(const ::EventData& eventData, std::string param, std::string nextEventId);

    int Index() const { return index_; }  // Among its event's choices; -1 until it is one of them.

    void UpdateAskTrigger(std::string paramStr) { AskTriggerParam.emplace(std::move(paramStr)); }
    void UpdateAskUpdate(std::string param) { AskUpdateParam.emplace(std::move(param)); }
    void UpdateAskTip(std::string tip) { AskTip = std::move(tip); }
    void UpdateAskTitle(std::string title) { AskTitle = std::move(title); }
    void UpdateNextEventID(std::string eventID) { NextEventID = std::move(eventID); }

    const ::EventData* EventData;
    std::string Param;
    std::string AskTitle;
    std::optional<CompareDataParam> AskTriggerParam;  // Without one it is always open.
    std::optional<UpdateDataParam> AskUpdateParam;
    std::string AskTip;
    std::string AskResultLanguage;
    std::string AskSoundName;
    std::string AskEffectName;
    std::string NextEventID;

   private:
    friend class ::EventData;
    int index_ = -1;
  };

  explicit EventData(::EventStruct row);
  explicit EventData(const EventContentStruct& row);
  EventData(const EventData&) = delete;

  bool IsTopEvent() const { return EventStruct.PriorityLevel == ::EventStruct::TopLevel; }
  const std::vector<TalkLine>& Questions() const { return questions_; }
  std::span<const Ask> AskCollection() const { return asks_; }
  std::span<Ask> AskCollection() { return asks_; }

  // Applies that choice's effect, if there is such a choice.
  void SelectAsk(int index, ITransfer& transfer) const;
  // These two read the save record and are defined beside it, in sim/save/record_reads.cpp, since the record names
  // this class's choices. GetEventRate counts the talents that `fileData` owns, none without it.
  float GetEventRate(const ITransfer& transfer, const FileData* fileData) const;
  bool HasSpecialSelect() const { return !specialSelect_.IsEmpty(); }
  bool CheckSpeicalSelect(const ITransfer* transfer, const FileData* fileData) const;

  void UpdateQuestion(std::vector<TalkLine> questions) { questions_ = std::move(questions); }
  // Ends every reference to the former choices.
  void UpdateAsk(std::vector<Ask> asks);

  ::EventStruct EventStruct;
  CompareDataParam EventTriggerParam;
  CompareDataParam EventTendencyParam;
  CompareDataParam EventListSpecialParam;

 private:
  SpecialSelect specialSelect_;
  RateFormula rate_;
  std::vector<TalkLine> questions_;
  std::vector<Ask> asks_;
};
