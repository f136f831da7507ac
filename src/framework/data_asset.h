#pragma once

namespace Corvane {

// An asset of authored data.
class IDataAsset {
 public:
  virtual ~IDataAsset() = default;

  // Fills the asset's editing aids. The running game never calls it.
  virtual void InitEditorData() = 0;
};

}  // namespace Corvane
