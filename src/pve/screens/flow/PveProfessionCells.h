#pragma once

#include <array>

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ListRows.h"

namespace velmora {

class CommonButton;
class CostMoneyTips;
class Image;
class Text;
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

  void Init(const Handle<SceneObject>& view);
  void SetPve(const Handle<pve::Pve>& pve) { m_Pve = pve; }
  void SetProfessionId(int id, int level);

  // A held profession, or an empty place when there is none; only a held one can be tapped.
  void UpdateInfoAsProfessionGridCell(const pve::EntityProfession* entityProfession, const Action& call);
  void UpdateInfoAsProfessionUpgradeCell(int professionAttributeTableId);
  void UpdateInfoAsCollegeCell(int professionTableId, const Action& call, bool nameVisible);
  void UpdateInfoAsCollegeLearnCell(int professionTableId, int attributeId);

  void SetCanUse(bool canUse);
  void SetCanUseInProfession(bool canUse);
  void SetPopLine(bool shown) { SetShown("PopLine", shown); }
  void SetTraitChange(bool shown) { SetShown("TraitChange", shown); }
  void SetProfessionName(bool shown) { SetShown("ProfessionName", shown); }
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
  void SetShown(const char* key, bool shown);
  void OnpenProfessionDetail();

  Handle<SceneObject> m_Obj;
  Handle<pve::Pve> m_Pve;
  Handle<CommonButton> m_Button;
  Handle<Image> m_ProfessionIcon;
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

  Handle<pve::Pve> m_Pve;
  Handle<CostMoneyTips> m_Tips;
  DetailCallback m_Callback;
  int m_ProfessionId = 0;
};

}  // namespace velmora
