#pragma once

#include <optional>

#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "game/sdk/PlatformSDK.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "ui/UIFormController.h"
#include "views/economy/ActivityVelmoraToken.h"

namespace velmora {

class CommonButton;
class Text;

// Sells the voyage token: what it opens over all the voyage's tasks, and what of that can be claimed at once.
class ActivityVelmoraTokenFormController : public UGuiFormController {
 public:
  using Parameters = Msg::PbActivity;
  static Parameters Sample();

  // The most items that one line lists.
  static constexpr int MAX_ITEM_CONTAIN = 5;
  // Summed counts by item id, in the order in which the items were first added.
  using ItemLine = OrderedMap<int, int64_t>;
  // A full line still adds to the items it lists, and takes no new ones.
  static void AddItem(ItemLine& itemDic, int itemId, int64_t itemNum);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ActivityVelmoraTokenFormController;

  void RefleshUI();
  void OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update);
  void OnPayResult(const PlatformSDK::EAPayResult& result);
  void Buy();
  void Release();
  void AddItemUI(const ItemLine& itemDic, const Handle<SceneObject>& content);

  // The cells of the current listing.
  Scope m_Items;
  std::optional<Msg::PbActivity> m_Activity;
  ActivityVelmoraTokenView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
