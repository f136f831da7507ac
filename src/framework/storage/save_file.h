#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/jobs/task.h"
#include "engine/scene/component.h"

namespace Corvane::SaveFile {

// A place that keeps save texts by key. Each operation comes with a callback, which may be left out, or as a task.
class ISaveFile {
 public:
  using GetCallback = std::function<void(bool found, const std::string& json)>;
  using DoneCallback = std::function<void(bool ok)>;

  virtual ~ISaveFile() = default;

  // For choosing among several places.
  virtual bool DontMutex() const = 0;
  virtual int SaveFileOrder() const = 0;
  virtual bool SaveFileUsed() const = 0;

  virtual void InitSaveFile(std::function<void()> saveAction) = 0;
  virtual void GetSaveFile(std::string key, bool useNet, GetCallback callback) = 0;
  virtual engine::Task<std::pair<bool, std::string>> GetSaveFileAsync(std::string key, bool useNet) = 0;
  virtual void SetSaveFile(std::string key, std::string json, bool useNet, DoneCallback callback) = 0;
  virtual engine::Task<bool> SetSaveFileAsync(std::string key, std::string json, bool useNet) = 0;
  virtual void DeleteSaveFile(std::string key, bool useNet, DoneCallback callback) = 0;
  virtual engine::Task<bool> DeleteSaveFileAsync(std::string key, bool useNet) = 0;
};

// Keeps the texts in the preference store, without forcing it to disk. Everything is done before the call returns,
// and `useNet` has no effect. Deleting the empty key deletes the WHOLE store.
class StageDefaultSaveFile : public engine::Component, public ISaveFile {
 public:
  bool DontMutex() const override { return dontMutex_; }
  int SaveFileOrder() const override { return saveFileOrder_; }
  bool SaveFileUsed() const override { return saveFileUsed_; }
  void SetDontMutex(bool dontMutex) { dontMutex_ = dontMutex; }
  void SetSaveFileOrder(int order) { saveFileOrder_ = order; }
  void SetSaveFileUsed(bool used) { saveFileUsed_ = used; }

  void InitSaveFile(std::function<void()>) override {}
  void GetSaveFile(std::string key, bool useNet, GetCallback callback) override;
  engine::Task<std::pair<bool, std::string>> GetSaveFileAsync(std::string key, bool useNet) override;
  void SetSaveFile(std::string key, std::string json, bool useNet, DoneCallback callback) override;
  engine::Task<bool> SetSaveFileAsync(std::string key, std::string json, bool useNet) override;
  void DeleteSaveFile(std::string key, bool useNet, DoneCallback callback) override;
  engine::Task<bool> DeleteSaveFileAsync(std::string key, bool useNet) override;

 private:
  bool dontMutex_ = true;
  int saveFileOrder_ = 9999;  // After every other place.
  bool saveFileUsed_ = true;
};

}  // namespace Corvane::SaveFile
