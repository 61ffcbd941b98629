#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "dungeon/AttributeDefine.h"
#include "pve/screens/flow/PveProfessionCells.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveItemBag.h"

namespace velmora {

struct EAPveBattleProfessionChange;
namespace pve {
class HeroEntity;
class Pve;
struct EntityProfession;
}  // namespace pve

// The hero's card beside the bag: portrait, grade, life, attack and intelligence. A tap opens the hero's detail.
class PveHeroCardInfo : public Trackable {
 public:
  void Init(const PveItemBagView::PveHeroCardView& view) { m_View = view; }
  void UpdateInfo(pve::HeroEntity& hero);

 private:
  PveItemBagView::PveHeroCardView m_View;
  // The portrait of the last update, which the next one gives back.
  Scope m_WhilePortrait;
};

// One attribute in a copy of a row template.
class AttItem : public ListRow {
 public:
  explicit AttItem(ListCell& cell);
  void OnShowAttInfo(const std::string& name, const std::string& value);

 private:
  PveItemBagView::AttributeGroupView::AttItemView m_View;
};

// The hero's attributes that the table lets him see, base ones and attached ones, in the table's order.
class PveItemBagAttribute : public Trackable {
 public:
  VELMORA_NESTED_ENUM(BagAttType, None, BaseAtt, AttachAtt);

  struct AttItemInfo {
    pve::AttributeDefine AttDefine{};
    std::string AttName;
    std::string AttValue;
    int Sort = 0;
    BagAttType AttType = BagAttType::None;
    int Percent = 0;
  };

  void Init(const Handle<SceneObject>& go, const PveItemBagView::AttributeGroupView& view);
  void OnOpenItemBagAttribute(pve::Pve& pve);
  void ClearAttItems();
  const std::vector<AttItemInfo>& Listed() const { return m_AttItemInfoList; }

 private:
  // A row's name and value.
  using Line = std::pair<std::string, std::string>;

  void OnShowBaseAtt(pve::HeroEntity& hero);
  void OnShowAttachAtt();
  void FillBaseAtt(AttItem& row, int index) {
    row.OnShowAttInfo(m_BaseLines.at(index).first, m_BaseLines[index].second);
  }
  void FillAttachAtt(AttItem& row, int index) {
    row.OnShowAttInfo(m_AttachLines.at(index).first, m_AttachLines[index].second);
  }

  Handle<SceneObject> m_Go;
  std::vector<AttItemInfo> m_AttItemInfoList;
  std::vector<Line> m_BaseLines, m_AttachLines;
  ShortList<AttItem> m_BaseAttList, m_AttachAttList;
};

// One line of a profession level's description.
class ProfessionAttDesItem {
 public:
  void Init(const Handle<SceneObject>& go);
  void Hide();
  void OnShowAtt(const std::string& desc);

 private:
  PveItemBagView::ProfessionGroupView::ProfessionBagItemView::ProfessionAttView::CollegeAttDescItemView m_View;
};

// A level of a profession: its title and up to eight lines.
class ProfessionAttInfo {
 public:
  static constexpr int m_ProfessionItemCount = 8;

  // Either level of the row's view: the current one's or the last one's, which hold the same keys.
  template <class Level>
  void Init(const Level& level) {
    Init(level.BodyTitleText, level.DescContent.Object());
  }
  void OnShowAttribute(int professionId, int professionAttributeId, int index);

 private:
  void Init(const Handle<Text>& title, const Handle<SceneObject>& content);

  Handle<Text> m_Title;
  std::vector<Handle<SceneObject>> m_Lines;
  std::vector<ProfessionAttDesItem> m_Items;
};

// A profession the hero holds, which folds open on its current and its last level.
class ProfessionBagItem : public ListRow {
 public:
  explicit ProfessionBagItem(ListCell& cell);
  void OnShowProfessionHead(pve::Pve& pve, int professionId, int index, const Delegate<void(int)>& action);
  void OnOpenProfessionDetail();
  void OnCloseProfessionDetail();
  bool GetDetailIsOpen() const { return m_IsOpen; }
  int ProfessionId() const { return m_ProfessionId; }

 private:
  PveItemBagView::ProfessionGroupView::ProfessionBagItemView m_View;
  Handle<pve::Pve> m_Pve;
  ProfessionAttInfo m_ProfessionAttInfoAtt;
  ProfessionAttInfo m_ProfessionAttInfoAttMax;
  Delegate<void(int)> m_Action;
  int m_ProfessionId = 0;
  int m_Index = 0;
  bool m_IsOpen = false;
};

// The professions the hero holds, then his free places and the locked ones: nine in all.
class PveItemBagProfession : public Trackable {
 public:
  static constexpr int kPlaces = 9;

  void Init(const Handle<SceneObject>& go, const PveItemBagView::ProfessionGroupView& view);
  void OnOpenItemBagProfession(pve::Pve& pve);
  void ClearBagItems();
  void OnClickProfessionBg(int professionId);
  int OpenRows() const;
  // The held, free and locked places listed.
  int Places() const { return m_HeldRows.Count() + m_FreeRows.Count() + m_LockedRows.Count(); }

 private:
  struct Held {
    int ProfessionId = 0;
    int Level = 0;
  };

  void FillHeld(ProfessionBagItem& row, int index);

  Handle<SceneObject> m_Go;
  PveItemBagView::ProfessionGroupView m_View;
  Handle<pve::Pve> m_Pve;
  // The hero's professions, each once, and the row that shows each.
  std::vector<Held> m_Held;
  std::vector<ProfessionBagItem*> m_Shown;
  ShortList<ProfessionBagItem> m_HeldRows;
  ShortList<> m_FreeRows, m_LockedRows;
};

// The hero's profession places, four to a page; a held one opens the learning of its next level.
class PveHeroProfession : public Trackable {
 public:
  static constexpr int MaxProfessionPerPage = 4;

  // The learning pop-up lies over the whole bag, so it has a root of its own.
  void Init(const PveItemBagView::PveHeroProfessionInItemBagView& view, const Handle<SceneObject>& popRoot,
            const PveItemBagView::HeroProfessionPopRootView& popView);
  // Outside the plain bag the mask covers it.
  void Open(pve::Pve& pve, bool normal);
  void Close();

  void RefreshProfessionGrid();
  void NextPage();
  void PrePage();
  bool HasNextPage() const;
  bool HasPrePage() const { return curPage - 1 >= 0; }
  int Page() const { return curPage; }

 private:
  void RefreshProfession(const EAPveBattleProfessionChange&) { RefreshProfessionGrid(); }
  void PopBack();
  void OpenLearnPanel(int professionTableId);
  void LearnProfession(int professionTableId, int professionAttributeTableId);
  int SlotCount() const;

  PveItemBagView::PveHeroProfessionInItemBagView m_View;
  Handle<SceneObject> m_Pop;
  PveItemBagView::HeroProfessionPopRootView m_PopView;
  Handle<pve::Pve> m_Pve;
  int curPage = 0;
  std::array<PveProfessionCellInfo, MaxProfessionPerPage> m_ProfessionCellInfos;
  PveProfessionCellInfo currentProfessionInfo;
  PveProfessionCellInfo nextProfessionInfo;
  Scope m_WhileOpen;
};

}  // namespace velmora
