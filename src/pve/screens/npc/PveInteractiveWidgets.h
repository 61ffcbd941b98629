#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Markup.h"
#include "pve/screens/npc/PveDetailRows.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveInteractiveItem.h"

namespace velmora {

class CommonButton;
namespace pve {
class BehaviorBase;
class EntityBase;
class HeroEntity;
class ItemBase;
class Pve;
}  // namespace pve

// A row for one line of a profession level's description, and its text.
struct CollegeDescRow {
  Handle<SceneObject> row;
  Handle<CommonText> text;
};

// One line of a profession level's description.
class CollegeDescItem {
 public:
  void Init(const CollegeDescRow& row) { m_Row = row; }
  void OnShowAttInfo(const std::string& desc);
  void ClearObj();

 private:
  CollegeDescRow m_Row;
};

// One offer of the interactive item form: a good, a profession, a blessing or a place to search. A tap hands its
// identity to the form.
class PveItemCell : public ListRow {
 public:
  explicit PveItemCell(ListCell& cell);
  // Before each filling: not chosen, with no name and no price, as the template draws it.
  void Reset();
  void SetStoreInfo(const pve::PveStoreItemInfo& offer, pve::Pve& run, const Delegate<void(int)>& callback);
  void SetAttAdditiveInfo(const Ref<pve::BehaviorBase>& behaviour, int priceId, pve::Pve& run,
                          const Delegate<void(int)>& callback, int index);
  void SetRummagingInfo(int index, pve::Pve& run, const Delegate<void(int)>& callback);
  void SetProfessionInfo(int professionId, pve::Pve& run, const Delegate<void(int)>& callback);
  void SetProfessionRes(int professionId);
  void OnShowMark(int professionId);
  void OnSelectedItemCell();
  void ShowSelectedIcon(bool isShow);

  int TableId = 0;

 private:
  void SetCost(int value);

  PveInteractiveItemView::PveItemCellView m_View;
  Handle<pve::Pve> m_Pve;
  Delegate<void(int)> m_Action;
};

// The chosen good: its name, what it is and does, and the suit it belongs to.
class InteractiveStore {
 public:
  void Init(const decltype(PveInteractiveItemView::Store)& element);
  void SetStoreInfo(const pve::PveStoreItemInfo& offer, pve::Pve& run);
  void RefreshInfo(const pve::PveStoreItemInfo& offer);
  static Markup RefreshTraitInfo(const pve::ItemBase& entity);
  void SetSuitView(bool isSuit);
  void OnClickeBuyBtn(const Action& callback);
  void SendBuyStoreEvent();

 private:
  PveInteractiveItemView::StoreView m_View;
  int m_TableId = 0;
  Handle<pve::Pve> m_Pve;
  Action m_Action;
  std::optional<pve::PveStoreItemInfo> m_StoreItemInfo;
};

// The blessing chosen from the sea daughter, against those bought so far; also the list of them on its own.
class InteractiveAttAdditive : public Trackable {
 public:
  void Init(const decltype(PveInteractiveItemView::AttributeAdditive)& element);
  void SetAttAdditiveInfo(pve::EntityBase& npc, const Ref<pve::BehaviorBase>& behaviour, int priceId,
                          OrderedMap<std::string, int>& additiveDic, pve::Pve& run);
  void OnShowAttributeItem(const OrderedMap<std::string, int>& additiveDic, const std::string& addValue,
                           const std::string& isAddStr, bool isAddBuff);
  void OnClickAttAdditive(const Action& callback);
  void SendAdditiveAttEvent();
  void ChangeAttribute();
  void ClearList();
  int Rows() const { return m_AttributeItemList.Count(); }

 private:
  // One row of the list: its text, and what the blessing on offer would add to it.
  struct Line {
    std::string text;
    std::string added;
    bool marked = false;
  };
  using Row = AttributeItem<PveInteractiveItemView::AttributeAdditiveView::AttributeItemView>;
  void FillAttributeItem(Row& item, int index);

  PveInteractiveItemView::AttributeAdditiveView m_View;
  Handle<pve::Pve> m_Pve;
  Action m_Action;
  OrderedMap<std::string, int>* m_AdditiveDic = nullptr;
  std::vector<Line> m_Lines;
  ShortList<Row> m_AttributeItemList;
  int m_PriceId = 0;
  int m_MoneyValue = 0;
  Handle<pve::EntityBase> m_Entity;
  Ref<pve::BehaviorBase> m_Behavior;
};

// One of the three places to search.
class InteractiveRummaging {
 public:
  static constexpr int kPlaces = 3;
  static std::string TitleKey(int index);

  void Init(const decltype(PveInteractiveItemView::Rummaging)& element);
  void SetRummagingInfo(pve::EntityBase& entity, int index);
  void OnClickRummaging();

 private:
  PveInteractiveItemView::RummagingView m_View;
  Handle<pve::EntityBase> m_Entity;
};

// Every level of a profession, page by page, over the college.
class PveOpenProfessionDetailInfo {
 public:
  static constexpr int m_MaxCount = 7;

  void Init(const decltype(PveInteractiveItemView::ProfessionDetail)& element);
  void OpenDetailInfo(pve::Pve& pve, int professionId);
  void SetTitle(int professionId);
  void SetProfessionDesc(int idIndex);
  void SetSwitchBtn();
  void OnClickRightBtn();
  void OnClickLeftBtn();
  void ClearObjs();
  void CloseUI();
  int Shown() const { return m_IdIndex; }

 private:
  Handle<SceneObject> m_Obj;
  PveInteractiveItemView::ProfessionDetailView m_View;
  int m_IdIndex = 0;
  int m_ProfessionId = 0;
  int m_MaxAttId = 0;
  int m_MinAttId = 0;
  std::vector<CollegeDescRow> m_LvObjList;
  std::vector<CollegeDescItem> m_DescList;
};

// The profession chosen at the college, at the level that studying there reaches.
class InteractiveCollege {
 public:
  static constexpr int m_MaxCount = 7;

  void Init(const decltype(PveInteractiveItemView::College)& element);
  // The page-by-page overlay lies over the whole form, outside the widget.
  void InitDetail(const decltype(PveInteractiveItemView::ProfessionDetail)& overlay);
  void SetProfessionInfo(int professionId, pve::Pve& pve);
  void OnShowAttribute();
  void SetLvObjHide();
  void OnClickStudy(const Action& action);
  void SendStudyEvent();
  void SendUpEvent();
  void ClearObjs();
  void OnOpenDetail();
  PveOpenProfessionDetailInfo& Detail() { return m_DetailInfo; }

  // The lines of a level's description, as many as there are rows for.
  static void OnSetDescItem(const Markup& text, const std::vector<CollegeDescRow>& rows,
                            std::vector<CollegeDescItem>& shown);

 private:
  PveInteractiveItemView::CollegeView m_View;
  int m_ProfessionId = 0;
  Handle<pve::Pve> m_Pve;
  Action m_Action;
  std::vector<CollegeDescRow> m_NextLvObjList;
  std::vector<CollegeDescItem> m_DescList;
  PveOpenProfessionDetailInfo m_DetailInfo;
};

}  // namespace velmora
