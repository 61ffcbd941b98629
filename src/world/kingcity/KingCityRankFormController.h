#pragma once

#include <map>
#include <optional>

#include "data/rows/Forward.h"
#include "models/world/KingCityModel.h"
#include "models/world/KingCityRankParam.h"
#include "ui/UIFormController.h"
#include "views/world/KingCityRank.h"

namespace velmora {

class CommonTab;

// The ranks of the great king city with their bonuses and holders, on an officers' and a servants' tab below the king's
// own. The great king confers them on the player the form was opened for, and takes them back.
class KingCityRankFormController : public UGuiFormController {
 public:
  using Self = KingCityRankFormController;
  using Param = KingCityRankParam;
  using Parameters = Param;
  static Parameters Sample() { return {.UserId = 2, .UserName = ForeignText("Wren")}; }

  VELMORA_NESTED_ENUM(EStaffType, GreatKing, Officer, Servant);

  // What a rank's button does in one opening.
  enum class RankAction { None, Confer, Repeal };
  // Opened for a player, the king confers on him any rank but his own, which he may take back; opened without one,
  // he may only take back ranks from their holders.
  static RankAction ActionFor(bool isGreatKing, const Param& param, const KingCityModel::RankInfo* holder);

  // One rank's block: title, holder, bonuses and button.
  class Staff : public Trackable {
   public:
    // The block's elements and its pattern of a bonus line: the great king's area or a copy of the rank pattern.
    template <class Block, class AttrPattern>
    Staff(const Block& block, const AttrPattern& attrPattern, const DRKingcityrank& row);
    void SetData(const KingCityModel::RankInfo* holder, const Param& param);

   private:
    void OnClickBtn();

    // What both patterns of a block hold.
    struct Elements {
      Handle<CommonImage> HeadIcon;
      Handle<CommonText> RankTitle;
      Handle<CommonText> Name;
      Handle<CommonText> ClickBtnText;
      Handle<CommonButton> ClickBtn;
    };

    Elements m_Block;
    const DRKingcityrank& m_Dr;
    std::optional<KingCityModel::RankInfo> m_Data;
    Param m_Param;
    RankAction m_Action = RankAction::None;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void SelectTab(bool showOfficer);
  void Refresh();

  std::map<int, Ref<Staff>> m_Staffs;
  // Empty when the form was opened without its parameter.
  std::optional<Param> m_Param;
  KingCityRankView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
