#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "data/cache/load_request_yield.h"
#include "data/cache/load_task.h"

namespace Corvane::StageLoadCache {

struct CacheSettings {
  // The response headers that may carry a file's checksum, best first.
  std::vector<std::string> MD5Keys{"Content-MD5", "X-NWS-LOG-UUID", "SINA-TS", "x-request-id", "X-Reqid"};
  int WebRequestTimeOut = 5000;  // Seconds.
};

// The download cache. What it fetched stays in memory for the run, and on disk as two files named by the digest of
// the address: ".loaddata" with the body and ".loadinfo" with "checksum|expiry". The copy on disk is used only after
// the server has confirmed its checksum. A body of bytes that was cut short is kept there as well, and the next load
// asks only for the rest while the checksum stays the same. Failures are told through the requests, and so is the
// progress of a body that comes from the server.
class StageLoadManager {
 public:
  static StageLoadManager& Instance();
  static CacheSettings& Settings();
  StageLoadManager();

  // T is std::string, ByteArray, engine::Texture or engine::Bundle. Without an expiry the copy lasts until 2099.
  template <class T>
  RequestPtr<T> LoadFile(const std::string& url, std::optional<int> timeOver_minute = {}) {
    auto request = std::make_shared<LoadRequestYield<T>>(false);
    Host().LoadStartRoutine(LoadFileTask({url, timeOver_minute, &typeid(T), request}));
    return request;
  }
  RequestPtr<std::string> GetUrlMD5(const std::string& url) { return Host().GetMD5(url); }
  // Whether part of the address's bytes came before a download was cut short, for the next load to go on from.
  bool HasPartOf(const std::string& url) const;
  // Throws away every kept part but those of these addresses: what no download that is still due can use.
  void KeepPartsOnlyOf(const std::vector<std::string>& urls);

  // Both delete the entries that have expired.
  void CheckTimeOver();
  RequestPtr<bool> CheckTimeOverProgress();

  // Moves the cache to another folder beside "default".
  void InitPath(const std::string& directoryName);
  const std::string& BasePath() const { return basePath_; }
  const std::string& ReadBasePath() const { return readBasePath_; }  // The same folder as an address.

  static std::string GetMD5(std::string_view sDataIn);
  static bool SaveInfo(const std::string& infoPath, const std::string& checksum, std::optional<int> timeOver_minute);
  static bool SaveData(const std::string& dataPath, const ByteArray& bytesDatas);
  static void CheckFileTimeOver(const std::string& data, const std::string& _filePath);

 private:
  struct Load {
    std::string url;
    std::optional<int> timeOverMinutes;
    const std::type_info* type;
    RequestPtr<> request;
  };
  struct Entry {
    const std::type_info* type;
    std::any object;  // Empty while the load is in flight.
  };

  static LoadTask& Host();
  engine::Job LoadFileTask(Load load);
  engine::Job FromMemory(Load load, std::string name);
  engine::Job FromDiskOrServer(Load load, std::string name, std::string checksum);
  // Null for a type that cannot be loaded.
  RequestPtr<> Download(const std::type_info& type, const std::string& source);
  void Abandon(const Load& load, const std::string& name, std::string error);

  // Starts checking every entry. Answers how many there are; `onChecked` hears of each.
  std::size_t CheckEntries(const std::function<void()>& onChecked);
  engine::Job CheckTimeOverTask(RequestPtr<bool> request);

  std::unordered_map<std::string, Entry> cacheDic_;
  std::string basePath_;
  std::string readBasePath_;
};

}  // namespace Corvane::StageLoadCache
