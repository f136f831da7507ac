#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/rules/transfer.h"

class FileData;

// The save record seen as a life, so that conditions can be asked of the player's progress. It has only the
// properties that the record gives, as they stood when it was made; its "chosen" talents are all the owned ones.
// What makes sense only in a life raises std::logic_error. It must not outlive the record.
class FileDataTransfer final : public ITransfer {
 public:
  explicit FileDataTransfer(const FileData& fileData);

  const std::unordered_map<int, int>& PropertyDic() const { return properties_; }

  const std::vector<int>& NaturalGifts() const override;
  const std::vector<int>& FilteredNaturalGifts() const override { return noTalents_; }
  int TotalNaturalGiftCount() const override { return static_cast<int>(NaturalGifts().size()); }
  const std::vector<std::string>& EventDatas() const override { return noEvents_; }

  std::optional<int> TryGetProperty(int propertyId) const override;
  // Changes this view only, and knows no bounds.
  void SetProperty(int propertyId, int propertyValue) override;

  void RandomPlayerIdentity() override { Refuse("RandomPlayerIdentity"); }
  void ResetFilteredNaturalGift(std::vector<int>) override { Refuse("ResetFilteredNaturalGift"); }
  void ResetSelectNaturalGift(std::vector<int>) override { Refuse("ResetSelectNaturalGift"); }
  void AddEventData(const std::string&) override { Refuse("AddEventData"); }

 private:
  [[noreturn]] static void Refuse(const std::string& operation);

  const FileData& fileData_;
  std::unordered_map<int, int> properties_;
  const std::vector<int> noTalents_;
  const std::vector<std::string> noEvents_;
};
