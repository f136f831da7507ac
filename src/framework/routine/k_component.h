#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reflection/type_info.h"
#include "framework/routine/enumerator.h"

namespace Corvane::KRoutine {

// The owner of routines. The scheduler shares it for as long as it has any.
class KComponent {
 public:
  virtual ~KComponent() = default;

  virtual std::string ComName() const = 0;  // With the hash, it goes into the names of its routines.
  virtual int ComHash() const = 0;
  virtual std::string ComFullClassName() const = 0;  // For error messages.
  // The object whose described methods can be started by name; empty for none.
  virtual ReflectionTools::ObjectView Target() = 0;
  // Called whenever the owner enters the scheduler.
  virtual void Init() {}
  // True stops its routines, which would otherwise run on an object that no longer exists.
  virtual bool IsGone() const { return false; }

  // Calls the target's method of that name. None without a target; raises when the method is missing or does not fit.
  Enumerator GetEnumeratorByName(std::string_view enumeratorName, std::vector<std::any> datas = {});
};

}  // namespace Corvane::KRoutine
