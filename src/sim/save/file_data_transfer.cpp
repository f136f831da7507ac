/*
 * Builds a view of the save record: the constructor passes itself to the record to be given its
 * properties, which then sit in this object's own map, while the talents are read from the record
 * through the kept reference.
 */
#include "sim/save/file_data_transfer.h"

#include <stdexcept>
#include <utility>

#include "sim/save/file_data.h"
#include "sim/tables/game_tables.h"

FileDataTransfer::FileDataTransfer(const FileData& fileData) : ITransfer(GameStateType::Record), fileData_(fileData) {
  fileData.InitFileDataParamToTransfer(*this);
}

const std::vector<int>& FileDataTransfer::NaturalGifts() const { return fileData_.NaturalGiftIds; }

std::optional<int> FileDataTransfer::TryGetProperty(int propertyId) const {
  const auto found = properties_.find(propertyId);
  return found == properties_.end() ? std::nullopt : std::optional(found->second);
}

void FileDataTransfer::SetProperty(int propertyId, int propertyValue) {
  if (!fileData_.Tables().PropertyDataDic.contains(propertyId)) return;
  // A missing entry starts as 0, so a first set to 5 is announced as a change from 0 to 5.
  const int old = std::exchange(properties_[propertyId], propertyValue);
  OnPropertyChanged(*this, propertyId, old, propertyValue);
}

FileDataTransfer FileData::GetFileDataTransfer() const { return FileDataTransfer(*this); }

void FileDataTransfer::Refuse(const std::string& operation) {
  throw std::logic_error("FileDataTransfer类的函数" + operation + "不可以使用");
}
