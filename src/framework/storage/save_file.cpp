/*
 * Serves save texts straight from the preference store. The callback forms do the work and call
 * back before they return; the tasks for setting and deleting reuse them, while the task for
 * getting reads the store itself.
 */
#include "framework/storage/save_file.h"

#include "engine/application/preferences.h"

namespace Corvane::SaveFile {

using namespace engine;

void StageDefaultSaveFile::GetSaveFile(std::string key, bool, GetCallback callback) {
  const Preferences& store = Preferences::Instance();
  // The flag from HasKey tells a missing key apart from a stored empty text.
  if (callback) callback(store.HasKey(key), store.GetString(key));
}

void StageDefaultSaveFile::SetSaveFile(std::string key, std::string json, bool, DoneCallback callback) {
  Preferences::Instance().SetString(std::move(key), std::move(json));
  // Called after the store has changed, so the callback can already read the new text.
  if (callback) callback(true);
}

void StageDefaultSaveFile::DeleteSaveFile(std::string key, bool, DoneCallback callback) {
  if (key.empty()) {
    Preferences::Instance().DeleteAll();
  } else {
    Preferences::Instance().DeleteKey(key);
  }
  if (callback) callback(true);
}

Task<std::pair<bool, std::string>> StageDefaultSaveFile::GetSaveFileAsync(std::string key, bool) {
  const Preferences& store = Preferences::Instance();
  co_return std::pair(store.HasKey(key), store.GetString(key));
}

Task<bool> StageDefaultSaveFile::SetSaveFileAsync(std::string key, std::string json, bool useNet) {
  // The result travels through co_return, so no callback is passed.
  SetSaveFile(std::move(key), std::move(json), useNet, nullptr);
  co_return true;
}

Task<bool> StageDefaultSaveFile::DeleteSaveFileAsync(std::string key, bool useNet) {
  DeleteSaveFile(std::move(key), useNet, nullptr);
  co_return true;
}

}  // namespace Corvane::SaveFile
