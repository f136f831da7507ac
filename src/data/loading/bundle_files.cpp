#include "data/loading/bundle_files.h"

#include "data/loading/aes_encryption.h"
#include "engine/core/log.h"
#include "engine/disk/files.h"
#include "engine/web/web_request.h"

namespace Corvane::AssetLoader::AssetBundle {
namespace {

using namespace engine;

BundlePtr Decrypt(const std::string& bytes, const std::string& aesKey) {
  std::optional<std::string> plain;
  AesEncryption::DecryptFile(bytes, plain, aesKey, [](const std::string& message) { LogInfo("{}", message); });
  return Bundle::FromBytes(std::move(plain).value_or(bytes));
}

Task<> ReadLater(std::string path, std::string aesKey, OnBundle completeAction) {
  BundlePtr bundle;
  if (aesKey.empty()) {
    bundle = co_await Bundle::FromFileAsync(path);
  } else {
    const WebRequestPtr request = WebRequest::Get(path);
    co_await request;
    if (request->Succeeded()) bundle = Decrypt(request->Bytes(), aesKey);
  }
  if (completeAction) completeAction(bundle);
}

}  // namespace

BundlePtr DecryptAssetBundle(const std::string& path, const std::string& aesKey) {
  if (aesKey.empty()) return Bundle::FromFile(path);
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? Decrypt(*bytes, aesKey) : nullptr;
}

void DecryptAssetBundlAsync(const std::string& path, const std::string& aesKey, OnBundle completeAction) {
  ReadLater(path, aesKey, std::move(completeAction));
}

}  // namespace Corvane::AssetLoader::AssetBundle
