#pragma once

#include <map>

#include "data/rows/Forward.h"
#include "ui/UIFormController.h"
#include "views/world/KingCityReward.h"

namespace velmora {

class Text;

// The packs that the great king hands out, with their contents and how many are left to give.
class KingCityRewardFormController : public UGuiFormController {
 public:
  using Self = KingCityRewardFormController;

  // What a pack holds, "name*count" joined by commas; empty slots and items without a row are left out.
  static std::string ContentsOf(const DRKingcitygivereward& pack);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  // The count of each pack, by its row.
  std::map<int, Handle<Text>> m_SurplusCounts;
  KingCityRewardView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
