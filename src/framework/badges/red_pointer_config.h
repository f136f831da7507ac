#pragma once

#include <string>

namespace Corvane::RedPointer {

// One node of a badge tree.
struct RedPointerEntry {
  int ID = 0;        // The badge type, as a number.
  int ParentID = 0;  // 0 or below for a root.
  std::string Name;
  int BubbleDeep = 0;  // How many nodes an add is counted on, from this one upwards; 0 or below for no limit.
};

// A configuration record that describes such a node.
class IRedPointerConfig {
 public:
  virtual ~IRedPointerConfig() = default;

  virtual int ID() const = 0;
  virtual int ParentID() const = 0;
  virtual std::string Name() const = 0;
  virtual int BubbleDeep() const = 0;
};

}  // namespace Corvane::RedPointer
