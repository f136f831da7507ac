#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/jobs/task.h"

namespace engine {

// The assets built into the application, from content/resources. They are there from the first frame and no update
// changes them.
class Resources {
 public:
  // Null when there is no such asset of that type.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return Source().Load<T>(name);
  }

  // Completes in the next frame.
  template <class T>
  static Task<std::shared_ptr<T>> LoadAsync(std::string name) {
    co_await NextFrame();
    co_return Load<T>(name);
  }

  static Bundle& Source();

  Resources();

 private:
  Bundle bundle_;
};

}  // namespace engine
