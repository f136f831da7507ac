#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "widgets/lists/shop_window.h"

// A short list of full-width elements of any height. Each has its node from the moment it is added; a layout on the
// content places them and gives the content its size.
class KControl_ShopWindow_SolidWidth : public KControl_ShopWindow {
 public:
  // A type of element.
  struct ElementStruct {
    engine::Ref<engine::Node> Template;
    std::string Key;
  };

  struct RunningStruct {
    // Where the layout last put the node. Empty once that is gone.
    engine::Rect ShowRect() const;

    engine::Ref<engine::Node> Obj;
    KControl_ShopWindow_SolidWidth::ElementStruct ElementStruct;
    std::string RefID;
  };

  engine::Event<const std::string&, engine::Node&> OnInitElement;  // An element's id, and its new node.

  // A record of what AddElementStruct has registered. Entries made here by hand are not registered.
  std::vector<ElementStruct> ElementStructs;

  void Init() { ClearPanel(); }
  // Removes the elements and destroys their nodes. The types stay.
  void ClearPanel();

  bool AddElementStruct(ElementStruct elementStruct);                   // False when the key is taken.
  bool AddElement(const InitDataStruct& initDataStruct);                // False for an unknown type.
  int AddElements(const std::vector<InitDataStruct>& initDataStructs);  // How many were added.

  const std::vector<RunningStruct>& RunningElementList() const { return elements_; }
  // An element's top: 0 before the first or for an unknown id, the content's height after the last.
  float GetElementPosY(int index) const;
  float GetElementPosY(const std::string& refId) const;

 private:
  void ContentMoved(bool updateScroll) override;
  bool Append(const InitDataStruct& initData);

  std::unordered_map<std::string, ElementStruct> RunningElementStructDic;
  std::vector<RunningStruct> elements_;
};
