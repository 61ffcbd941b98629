/*
 * Gives the main screen's buttons their tap handlers. Buttons that open a fixed form are wired
 * from one table, while those whose target depends on the player's state get a function of their
 * own, which reads the models at the moment of the tap. Nothing is cached, so a change of
 * alliance, draws or account takes effect on the next tap without wiring anew.
 */
#include "city/hud/HudButtons.h"

#include <utility>

#include "city/harbour/BuildingEntryKinds.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "game/HotfixMain.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/shop/LuckDrawModel.h"
#include "panels/SystemLock.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/account/Settings.h"
#include "ui/ids/city/Defense.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Purchase.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/Minimap.h"
#include "ui/ids/world/Search.h"
#include "views/city/SLGMain.h"

namespace velmora {
namespace {

void OpenHeroes() {
  if (SystemLock::IsMatch(ESystemLockType::Hero, true)) UIExtension::OpenUIForm(UIFormId::HeroList);
}

void OpenAlliance() {
  if (!SystemLock::IsMatch(ESystemLockType::Union, true)) return;
  // A LeagueId of 0 means the player is in no alliance.
  UIExtension::OpenUIForm(ModelManager::Get<League>().LeagueId != 0 ? UIFormId::LeagueMain : UIFormId::LeagueUnjoin);
}

void OpenLuckDraw() {
  const auto& draws = ModelManager::Get<LuckDrawModel>().LuckDrawInfos();
  // Two or more draws open the form for choosing among them, a single one opens directly with that
  // draw as its data, and with none the tap does nothing.
  if (draws.size() > 1) {
    UIExtension::OpenUIForm(UIFormId::LuckDrawMain);
  } else if (!draws.empty()) {
    UIExtension::OpenUIForm(UIFormId::LuckDraw, draws.front());
  }
}

void EnterBarracks() {
  const auto entry = BuildingEntryMgr::FindEntry(BuildingID::ID_SlgSoldiersTraint);
  // A dynamic_cast of null yields null, so a missing entry and one of another kind both end here
  // without effect.
  if (auto* barracks = dynamic_cast<BuildingEntrySlgSoldiersTraint*>(entry.Get())) barracks->EnterEntry();
}

// A guest would lose what they buy, so they are asked to bind an account first.
void OpenDiamondShop() {
  const auto platform = HotfixMain::SDK().Get<PlatformSDK>();
  // A player who is not logged in gets the same question as a guest.
  if (platform->IsLogined && !platform->IsTourist) {
    UIExtension::OpenUIForm(UIFormId::ChargeShop);
    return;
  }
  const ConfirmParameters question(Localize("DefenseRoomText15"), Localize("Recharge_Description_6"),
                                   [] { UIExtension::OpenUIForm(UIFormId::SettingAccount); });
  UIExtension::OpenUIForm(UIFormId::Confirm, question);
}

}  // namespace

// The handlers are added under the collector, so it has to be the one that lives and ends with
// this view's buttons.
void WireHudButtons(const SLGMainView& view, ReferenceCollector& owner) {
  const auto wire = [&owner](const Handle<CommonButton>& button, auto action) { button->OnClick.Add(&owner, action); };
  const std::pair<Handle<CommonButton>, FormId> formButtons[] = {
      {view.Bag, UIFormId::SLGBag},
      {view.Avatar, UIFormId::AdmiralMain},
      {view.Mail, UIFormId::Mail},
      {view.WeekCard, UIFormId::WeekCard},
      {view.Year_Btn, UIFormId::SettingCenter},
      {view.BtnSign, UIFormId::Sign},
      {view.huodong, UIFormId::WelfareCenter},
      {view.DailyMission, UIFormId::DailyMission},
      {view.Daily, UIFormId::Daily},
      {view.FirstRecharge, UIFormId::FirstRecharge},
      {view.duobao, UIFormId::ActivityQuestionnaire},
      {view.ChatButton, UIFormId::Chat},
      {view.ReimburseButton, UIFormId::DefenseReimburseReceive},
      {view.MiniMap, UIFormId::MiniMap},
      {view.BtnMapSignList, UIFormId::MapSignList},
      {view.BtnPosSearch, UIFormId::MapPosSearch},
      {view.WorldTargetSearch, UIFormId::WorldTargetSearch},
  };
  // Each handler takes its own copy of the form id, because formButtons is gone by the time a
  // button is tapped. A button that needs no condition belongs in that table.
  for (const auto& [button, form] : formButtons) wire(button, [form = form] { UIExtension::OpenUIForm(form); });
  // These five check a lock, a model or the account before they open anything, so they cannot be
  // rows of the table.
  wire(view.Hero, &OpenHeroes);
  wire(view.Union, &OpenAlliance);
  wire(view.BtnLuckDraw, &OpenLuckDraw);
  wire(view.SoliderAdd_Btn, &EnterBarracks);
  wire(view.DiamondAdd_Btn, &OpenDiamondShop);
}

}  // namespace velmora
