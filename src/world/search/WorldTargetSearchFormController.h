#pragma once

#include <vector>

#include "game/network/MessageDispatcher.h"
#include "ui/UIFormController.h"
#include "views/search/WorldTargetSearch.h"

namespace velmora {

class CommonButton;
class ScrollView;
class Slider;
struct DRTargetsearch;

// Asks the server for the nearest monster or resource point of a level, and takes the camera there.
class WorldTargetSearchFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsTargetSearch>;
  void On(const Msg::NsTargetSearch& reply);

 private:
  using Self = WorldTargetSearchFormController;

  // One kind of target.
  struct TargetSearchItem {
    // The chosen level outlives the form.
    int& LevelIndex() const;
    int GetCurrLevel() const;
    int GetMaxLevel() const { return LevelList.empty() ? 0 : LevelList.back(); }

    Msg::ETargetSearchType TargetType;
    std::vector<int> LevelList;
    Handle<SceneObject> View;
  };

  // An entry for each kind that the table offers.
  void InitDataAndUI();
  void AddTarget(const DRTargetsearch& row);
  void TargetSearchItemClick(Msg::ETargetSearchType type);
  void SoldierLevelChanged(float levelIndex);
  void RefreshInfo();
  void Confirm();
  void SetSearching(bool searching);
  void WorldSearchArrowShow(const Vector3& position);

  std::vector<TargetSearchItem> m_TargetSearchItems;
  Ptr<const TargetSearchItem> m_TargetItem;
  WorldTargetSearchView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
