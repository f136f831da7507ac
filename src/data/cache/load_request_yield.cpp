/*
 * Records a request's whole outcome before firing OnComplete, so that handlers find it already
 * done.
 */
#include "data/cache/load_request_yield.h"

namespace Corvane::StageLoadCache {

void LoadRequestYield<void>::BaseComplete(int code, std::any data, std::string error) {
  IsDone = true;
  Error = std::move(error);
  Data = std::move(data);
  Code = code;
  Progress = 1;
  OnComplete(code, Data);
}

}  // namespace Corvane::StageLoadCache
