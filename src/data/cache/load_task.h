#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/cache/load_request_yield.h"
#include "engine/web/web_request.h"
#include "framework/scene/host.h"

namespace Corvane::StageLoadCache {

// What came of a file before its download ended, and what the server said of the file then: enough to ask for the
// rest.
struct PartialBody {
  ByteArray bytes;        // From the file's first byte on.
  std::string validator;  // The ETag, or else the Last-Modified, of the answer that brought them; may be empty.
  std::size_t total = 0;  // The whole file's size, where the server named it.
};

// What has come of a file at one moment of its download: `kept`, what the request began with, followed by `arrived`.
struct PartSoFar {
  std::string_view kept;  // Empty when the server sends the file anew.
  std::string_view arrived;
  std::string validator;
  std::size_t total = 0;
  bool anew = false;  // The file from its first byte, which need not go on from what was kept.
};
using OnPart = std::function<void(const PartSoFar&)>;

// The component that carries the download cache's jobs, and its single web requests, which know nothing of caching.
// A request without a handler waits one frame before it is sent, which leaves the caller time to subscribe.
class LoadTask : public PersistentComponent {
 public:
  template <class T>
  using Handler = std::function<void(int code, const std::shared_ptr<T>& data)>;

  // The checksum that the server gives for a file.
  RequestPtr<std::string> GetMD5(const std::string& url, Handler<std::string> callBack = {});
  RequestPtr<std::string> LoadText(const std::string& url, Handler<std::string> callBack = {});
  RequestPtr<ByteArray> LoadBytes(const std::string& url, Handler<ByteArray> callBack = {});
  // The same, asking only for what `partial` lacks with a range request. A server that cannot give ranges, or whose
  // file has changed, answers with the whole file, which serves as well. Whether or not the request succeeds, `partial`
  // holds afterwards what has come of the file, for a later call to go on from. `onPart` hears what has come every
  // few seconds while the body comes, when the request fails, and when it is stopped before its end (the game
  // quits): whoever keeps the part loses no more than a few seconds of it, whichever way the game ends.
  RequestPtr<ByteArray> LoadRestOfBytes(const std::string& url, std::shared_ptr<PartialBody> partial, OnPart onPart);
  RequestPtr<engine::Texture> LoadTexture(const std::string& url, Handler<engine::Texture> callBack = {});
  RequestPtr<engine::Bundle> LoadAssetBundle(const std::string& url, Handler<engine::Bundle> callBack = {});

  void LoadStartRoutine(engine::Job run) { StartJob(std::move(run)); }

 private:
  template <class T>
  RequestPtr<T> Send(engine::Job (*task)(std::string, RequestPtr<T>), const std::string& url, Handler<T> callBack);
};

}  // namespace Corvane::StageLoadCache
