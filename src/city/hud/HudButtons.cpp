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

namespace velmora {
namespace {

constexpr std::pair<std::string_view, FormId> kFormButtons[] = {
    {"Bag", UIFormId::SLGBag},
    {"Avatar", UIFormId::AdmiralMain},
    {"Mail", UIFormId::Mail},
    {"WeekCard", UIFormId::WeekCard},
    {"Year_Btn", UIFormId::SettingCenter},
    {"BtnSign", UIFormId::Sign},
    {"huodong", UIFormId::WelfareCenter},
    {"DailyMission", UIFormId::DailyMission},
    {"Daily", UIFormId::Daily},
    {"FirstRecharge", UIFormId::FirstRecharge},
    {"duobao", UIFormId::ActivityQuestionnaire},
    {"ChatButton", UIFormId::Chat},
    {"ReimburseButton", UIFormId::DefenseReimburseReceive},
    {"MiniMap", UIFormId::MiniMap},
    {"BtnMapSignList", UIFormId::MapSignList},
    {"BtnPosSearch", UIFormId::MapPosSearch},
    {"WorldTargetSearch", UIFormId::WorldTargetSearch},
};

void OpenHeroes() {
  if (SystemLock::IsMatch(ESystemLockType::Hero, true)) UIExtension::OpenUIForm(UIFormId::HeroList);
}

void OpenAlliance() {
  if (!SystemLock::IsMatch(ESystemLockType::Union, true)) return;
  UIExtension::OpenUIForm(ModelManager::Get<League>().LeagueId != 0 ? UIFormId::LeagueMain : UIFormId::LeagueUnjoin);
}

void OpenLuckDraw() {
  const auto& draws = ModelManager::Get<LuckDrawModel>().LuckDrawInfos();
  if (draws.size() > 1) {
    UIExtension::OpenUIForm(UIFormId::LuckDrawMain);
  } else if (!draws.empty()) {
    UIExtension::OpenUIForm(UIFormId::LuckDraw, draws.front());
  }
}

void EnterBarracks() {
  const auto entry = BuildingEntryMgr::FindEntry(BuildingID::ID_SlgSoldiersTraint);
  if (auto* barracks = dynamic_cast<BuildingEntrySlgSoldiersTraint*>(entry.Get())) barracks->EnterEntry();
}

// A guest would lose what they buy, so they are asked to bind an account first.
void OpenDiamondShop() {
  const auto platform = HotfixMain::SDK().Get<PlatformSDK>();
  if (platform->IsLogined && !platform->IsTourist) {
    UIExtension::OpenUIForm(UIFormId::ChargeShop);
    return;
  }
  const ConfirmParameters question(Localize("DefenseRoomText15"), Localize("Recharge_Description_6"),
                                   [] { UIExtension::OpenUIForm(UIFormId::SettingAccount); });
  UIExtension::OpenUIForm(UIFormId::Confirm, question);
}

}  // namespace

void WireHudButtons(ReferenceCollector& rc) {
  const auto wire = [&rc](std::string_view key, auto action) { rc.Get<Button>(key)->OnClick.Add(&rc, action); };
  for (const auto& [key, form] : kFormButtons) wire(key, [form = form] { UIExtension::OpenUIForm(form); });
  wire("Hero", &OpenHeroes);
  wire("Union", &OpenAlliance);
  wire("BtnLuckDraw", &OpenLuckDraw);
  wire("SoliderAdd_Btn", &EnterBarracks);
  wire("DiamondAdd_Btn", &OpenDiamondShop);
}

}  // namespace velmora
