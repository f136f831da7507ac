#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Owns every node and, through them, every component; gives them their frame calls and carries out their destruction.
class Scene {
 public:
  Scene();
  static Scene& Instance();

  const std::vector<Node*>& Roots() const { return stage_->Children(); }

  // The first component of that type in the scene, active or not, or null. Walks everything.
  template <class T>
  T* Find() const {
    return stage_->GetInChildren<T>();
  }
  // The first node of that name in the scene, active or not, or null. Walks everything.
  Node* FindNode(std::string_view name) const;

  // Makes room for another scene: destroys at once every root and draft that is not kept across scenes.
  void Change();

  // Drafts included.
  std::size_t NodeCount() const { return nodes_.size(); }

  // Whatever changes the picture says so; a frame without a request is not drawn.
  void RequestRedraw() { ++revision_; }
  bool TakeRedrawRequest() { return std::exchange(drawnRevision_, revision_) != revision_; }
  bool RedrawRequested() const { return drawnRevision_ != revision_; }
  // Grows with every request, so anyone can tell whether the picture has changed since they last looked.
  std::uint64_t Revision() const { return revision_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;
  friend class TemplateCopy;

  struct DoomedNode {
    Ref<Node> node;
    double at;
  };

  Node& Own(std::unique_ptr<Node> node);
  void Enlist(Component& component);
  void Update();
  void StartNewcomers();
  double SecondsAtRest() const;
  static void CallEach(std::vector<Ref<Component>>& components, void (Component::*call)());

  void Sweep();
  void DestroyTree(Node& root);
  void DestroyComponent(Component& component);
  static void Farewell(Component& component);
  void DestroyEverything();
  void ReleaseMemory();

  std::unordered_map<Node*, std::unique_ptr<Node>> nodes_;
  std::unique_ptr<Node> stage_;   // The hidden parent of the roots.
  std::unique_ptr<Node> drafts_;  // The hidden, never active parent of the drafts.

  std::vector<Ref<Component>> starting_, fixedStep_, frame_, lateFrame_;
  double unsteppedSeconds_ = 0;

  std::vector<DoomedNode> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> destroyed_;  // Kept in memory until the frame ends.
  std::uint64_t revision_ = 1;
  std::uint64_t drawnRevision_ = 0;
};

}  // namespace engine
