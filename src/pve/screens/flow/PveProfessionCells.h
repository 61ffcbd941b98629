#pragma once

#include <array>

#include "base/Delegate.h"
#include "core/widgets/CommonButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ListRows.h"
#include "views/pve/PveCollegePanel.h"

namespace velmora {

class CostMoneyTips;
namespace pve {
class Pve;
struct EntityProfession;
}  // namespace pve

// A profession of the hero in a small cell: its picture, level marks, stars, name and price. The hero's profession
// grid and its upgrade box use it, and so does the college.
class PveProfessionCellInfo : public Trackable {
 public:
  static constexpr int MaxStarNum = 5;
  static constexpr int MaxLevelNum = 5;

  // The elements of a cell. Each host's template makes them with the same keys; the hold's cells have all of them,
  // the college's learning cell only the first ones.
  struct Parts {
    Handle<SceneObject> Root;
    Handle<Image> ProfessionIcon;
    Handle<SceneObject> StarRoot;
    Handle<SceneObject> ProfessionLv;
    Handle<Text> ProfessionNameText;
    Handle<Text> CostText;
    Handle<SceneObject> CostRoot;
    Handle<SceneObject> CanUse;
    Handle<SceneObject> NoCanUse;
    Handle<SceneObject> PopLine;
    Handle<SceneObject> TraitChange;
    Handle<SceneObject> ProfessionName;
    Handle<CommonButton> ClickDetailProfession;
  };

  // A cell as its host's view has it: the element and its keys, of whichever template.
  template <class Keys>
  void Init(const Handle<SceneObject>& root, const Keys& keys) {
    Parts parts{.Root = root,
                .ProfessionIcon = keys.ProfessionIcon,
                .StarRoot = keys.StarRoot.Object(),
                .ProfessionLv = keys.ProfessionLv.Object(),
                .ProfessionNameText = keys.ProfessionNameText,
                .CostText = keys.CostText,
                .CostRoot = keys.CostRoot.Object()};
    if constexpr (requires { keys.CanUse; }) parts.CanUse = keys.CanUse.Object();
    if constexpr (requires { keys.NoCanUse; }) parts.NoCanUse = keys.NoCanUse.Object();
    if constexpr (requires { keys.PopLine; }) parts.PopLine = keys.PopLine.Object();
    if constexpr (requires { keys.TraitChange; }) parts.TraitChange = keys.TraitChange.Object();
    if constexpr (requires { keys.ProfessionName; }) parts.ProfessionName = keys.ProfessionName.Object();
    if constexpr (requires { keys.ClickDetailProfession; }) parts.ClickDetailProfession = keys.ClickDetailProfession;
    Init(parts);
  }
  template <class Cell>
  requires requires(const Cell& cell) { cell.Keys; }
  void Init(const Cell& cell) { Init(cell.Object(), cell.Keys); }
  // The college's learning cell, which its form hands over as the element alone.
  void Init(const Handle<SceneObject>& collegeLearnCell);
  void Init(const Parts& parts);
  void SetPve(const Handle<pve::Pve>& pve) { m_Pve = pve; }
  void SetProfessionId(int id, int level);

  // A held profession, or an empty place when there is none; only a held one can be tapped.
  void UpdateInfoAsProfessionGridCell(const pve::EntityProfession* entityProfession, const Action& call);
  void UpdateInfoAsProfessionUpgradeCell(int professionAttributeTableId);
  void UpdateInfoAsCollegeCell(int professionTableId, const Action& call, bool nameVisible);
  void UpdateInfoAsCollegeLearnCell(int professionTableId, int attributeId);

  void SetCanUse(bool canUse);
  void SetCanUseInProfession(bool canUse);
  void SetPopLine(bool shown) { SetShown(m_Parts.PopLine, shown); }
  void SetTraitChange(bool shown) { SetShown(m_Parts.TraitChange, shown); }
  void SetProfessionName(bool shown) { SetShown(m_Parts.ProfessionName, shown); }
  // Level mark i shows at level i + 1; any other level shows none.
  void SetLevelBg(int level);
  void Disable();

  int ProfessionId() const { return professionId; }

 private:
  struct Star {
    Handle<SceneObject> slot;
    Handle<SceneObject> star;
  };

  void SetRes(int attributeId, bool justIcon, bool isItemBag);
  static void SetShown(const Handle<SceneObject>& part, bool shown);
  void OnpenProfessionDetail();

  Parts m_Parts;
  Handle<pve::Pve> m_Pve;
  Handle<CommonButton> m_Button;
  std::array<Star, MaxStarNum> m_Stars;
  std::array<Handle<SceneObject>, MaxLevelNum> m_Levels;
  int professionId = 0;
  int level = 0;
};

// An offer of the college, with its study button. Studying checks the free places and the coins, asks, and tells the
// run.
class PveProfessionCellItem : public ListRow {
 public:
  // The profession, and whether to open its detail.
  using DetailCallback = Delegate<void(int, int)>;

  explicit PveProfessionCellItem(ListCell& cell);
  void SetProfessionInfo(int professionId, const Handle<pve::Pve>& pve, CostMoneyTips& tips,
                         const DetailCallback& callback);

 private:
  void SetRes(int professionId);
  // The look of an offer already studied, or of one still on offer.
  void ShowStudied(bool studied);
  void OnOpenProfessionInfo();
  void OnClickStudy();
  void SendStudyEvent();

  PveCollegePanelView::PveCollegeCellItemView m_View;
  Handle<pve::Pve> m_Pve;
  Handle<CostMoneyTips> m_Tips;
  DetailCallback m_Callback;
  int m_ProfessionId = 0;
};

}  // namespace velmora
