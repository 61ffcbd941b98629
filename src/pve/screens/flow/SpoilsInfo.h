#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/SpoilsItem.h"

namespace velmora {

// What one spoils cell shows.
struct SpoilsAttr {
  int Grade = 0;
  std::string IconName;
  int ItemCount = 0;
  int ItemType = 0;
};

// One spoils cell: an item on its quality, or a hero's token in the frame of its grade.
class SpoilsAttrItem : public ListRow {
 public:
  static constexpr int kHeroPatch = 17;

  explicit SpoilsAttrItem(ListCell& cell);
  void SetSpoilsItemAttr(const SpoilsAttr& attr);

 private:
  void SetSpoilsItemIconShow(bool isHero);
  void SetSpoilsItemFrameShow(bool isHero);
  void SetSpoilsItemCountShow(bool isHero);

  SpoilsItemView m_View;
  SpoilsAttr m_Attr;
};

// Turns the spoils of a run, prop id to count, into a row of cells copied from a template.
class SpoilsInfo : public Trackable {
 public:
  explicit SpoilsInfo(Handle<SceneObject> cellTemplate = nullptr) : m_Template(std::move(cellTemplate)) {}

  void SetTemplate(const Handle<SceneObject>& cellTemplate) { m_Template = cellTemplate; }
  // Shows exactly these spoils: whatever an earlier filling showed goes.
  void SetSpoilsItemInfo(const OrderedMap<int, int>& items, const Handle<SceneObject>& container);
  void RemoveAllSpoilsObj();
  int CellCount() const { return m_SpoilsObjList.Count(); }

 private:
  void ShowSpoilsItem(const OrderedMap<int, int>& items);
  void FillSpoilsItem(SpoilsAttrItem& item, int index);

  std::vector<int> m_SpoilsShowIdList;
  std::map<int, int> m_SpoilsItemCountDic;
  ShortList<SpoilsAttrItem> m_SpoilsObjList;
  Handle<SceneObject> m_Obj;
  Handle<SceneObject> m_Template;
};

}  // namespace velmora
