#include "social/reports/SLGPlayerBattleReportFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/assets/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "messages/Battle.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgProp.h"
#include "panels/lords/LordInfo.h"
#include "social/mail/MailUtils.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
namespace {

using Msg::EFightResule;
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr Vector3 kLordScale{1, 1, 1};

Markup Green(const Markup& text) { return "<color=#379407><b>"_markup + text + "</b></color>"_markup; }
Markup Red(const Markup& text) { return "<color=#B42B28><b>"_markup + text + "</b></color>"_markup; }

// A sum of a report's counts, in 64 bits, that remembers whether a count could not be: below zero, or a sum past the
// largest count.
struct Tally {
  int64_t Sum = 0;
  bool Impossible = false;

  void Add(int64_t count) {
    Impossible |= count < 0;
    Sum += std::max<int64_t>(count, 0);
  }
  int32_t Shown() {
    Impossible |= Sum > INT32_MAX;
    return MailUtils::ShownCount(Sum);
  }
};

Tally HealthOf(const std::vector<Msg::PbRound>& rounds) {
  Tally sum;
  for (const Msg::PbRound& round : rounds) {
    for (const Msg::PbSoldier& soldier : round.Soldiers) sum.Add(soldier.Health);
  }
  return sum;
}

}  // namespace

SLGPlayerBattleReportFormController::Parameters SLGPlayerBattleReportFormController::Sample() {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  const Msg::PbVector2 sea({.X = 468, .Y = 318});
  Msg::PbBattle battle(
      {.Defender = Msg::PbArmy({.OwnerId = 1,
                                .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 900, .Injury = 120}),
                                             Msg::PbSoldier({.TableId = 102, .Health = 500, .Injury = 30})},
                                .Pos = sea,
                                .OwnerName = "Stormwick"}),
       .Intruder = Msg::PbArmy({.OwnerId = user.UserId,
                                .Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 600, .Injury = 40}),
                                             Msg::PbSoldier({.TableId = 202, .Health = 400, .Injury = 25})},
                                .Heros = {Msg::PbHero({.TableId = 1})},
                                .Pos = sea,
                                .OwnerName = user.UserName}),
       .DefenderRounds = {Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 300})}}),
                          Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 50}),
                                                     Msg::PbSoldier({.TableId = 102, .Health = 100})}})},
       .IntruderRounds = {Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 80})}}),
                          Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 202, .Health = 20})}})},
       .Pos = sea,
       .Result = EFightResule::FrIntruderWin});
  return Msg::NsPlayerBattleReport(
      {.Battle = battle, .Captures = {Msg::PbResource({.Type = 1, .Num = 2500})}, .Ticks = TimeHelper::ClientTicks()});
}

// Away from a city the defender's side wins or loses as it does at home, by the same result.
std::string SLGPlayerBattleReportFormController::ResultKey(bool isCityBattle, bool isIntruder, EFightResule result) {
  const bool intruderWon = result == EFightResule::FrIntruderWin;
  const bool viewerWon = isIntruder == intruderWon;
  if (isCityBattle && isIntruder) return intruderWon ? "AttackSuccess" : "AttackFail";
  if (isCityBattle) return intruderWon ? "DefenceFail" : "DefenceSuccess";
  return viewerWon ? "BattleSuccess" : "BattleFail";
}

void SLGPlayerBattleReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_FriendInfo.Init(m_View.Friend.Object(), Localize("FriendSide"));
  m_EnemyInfo.Init(m_View.Enemy.Object(), Localize("EnemySide"));
  m_View.Title->SetText(Localize("BattleReport"));
  m_View.ResourceText->SetText(Localize("Resource"));
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
}

void SLGPlayerBattleReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto report = OpenedWith<Parameters>(userData);
  if (!report) return Close();
  FillData(*report);
}

// However the form closes, its cards go back; one whose load comes after that is not shown.
void SLGPlayerBattleReportFormController::OnClose(const UserData& userData) {
  ClearResources();
  m_FriendInfo.ClearLordInfo();
  m_EnemyInfo.ClearLordInfo();
  UGuiFormController::OnClose(userData);
}

void SLGPlayerBattleReportFormController::FillData(const Parameters& report) {
  ClearResources();
  m_FriendInfo.ClearLordInfo();
  m_EnemyInfo.ClearLordInfo();
  const auto root = m_View.ScrollItemRoot.Object();
  for (const Msg::PbResource& capture : report.Captures) {
    const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(capture.Type);
    m_Resources.push_back(
        UIEntityBase::Pop<SlgProp>(WhileOpen(),
                                   LoadSlgpropAssetParam{.Type = SlgProp::eSlgProp::SP_Resource,
                                                         .TableId = capture.Type,
                                                         .name = currency ? currency->Name.Val() : std::string(),
                                                         .count = ToInt(capture.Num)},
                                   {this, [root](SlgProp& row) { row.SetParent(root); }}));
  }
  const Msg::PbBattle battle = report.Battle.OrDefault();
  const Msg::PbArmy defender = battle.Defender.OrDefault();
  const Msg::PbArmy intruder = battle.Intruder.OrDefault();
  m_View.DateTime->SetText(MailUtils::FormatDate(report.Ticks, kTimePattern));
  m_View.Pos->SetText(Localize("BattleLocate", StringHelper::FormatLongitudeLatitude(battle.Pos.OrDefault())));
  const Vector2Int cell(battle.Pos.OrDefault().X, battle.Pos.OrDefault().Y);
  const bool isCityBattle = cell == WorldGrid::CellIdToPos(defender.CityId);
  const bool isIntruder = intruder.OwnerId == ModelManager::Get<UserInfo>().UserId;
  const std::string key = ResultKey(isCityBattle, isIntruder, battle.Result);
  const bool isGood = key == "AttackSuccess" || key == "DefenceSuccess" || key == "BattleSuccess";
  m_View.ResultText->SetText(isGood ? Green(Localize(key)) : Red(Localize(key)));

  Tally defenderTally = HealthOf(battle.DefenderRounds);
  Tally intruderTally = HealthOf(battle.IntruderRounds);
  const int32_t defenderLoss = defenderTally.Shown();
  const int32_t intruderLoss = intruderTally.Shown();
  ResultInfo& intruderPanel = isIntruder ? m_FriendInfo : m_EnemyInfo;
  ResultInfo& defenderPanel = isIntruder ? m_EnemyInfo : m_FriendInfo;
  bool impossible = defenderTally.Impossible || intruderTally.Impossible;
  impossible |= intruderPanel.SetArmy(WhileOpen(), intruder, defenderLoss, intruderLoss);
  intruderPanel.SetCityDefence(0);
  impossible |= defenderPanel.SetArmy(WhileOpen(), defender, intruderLoss, defenderLoss);
  if (impossible)
    Log::Warning("A battle report holds counts of soldiers that cannot be; each is shown as the nearest that can.");
  defenderPanel.SetCityDefence(report.CityDefence);
  const Msg::PbArmy own = isIntruder ? intruder : defender;
  const auto detail = m_View.Detial;
  detail->OnClick.Clear();
  detail->OnClick.Add(this, [own] { UIExtension::OpenUIForm(UIFormId::SLGBattleFormation, own); });
}

void SLGPlayerBattleReportFormController::ClearResources() {
  for (const auto& row : m_Resources) row->Recycle();
  m_Resources.clear();
}

void SLGPlayerBattleReportFormController::ResultInfo::Init(const Handle<SceneObject>& root, const ShownText& title) {
  Root = root;
  Keys.Bind(*Root->GetComponent<ReferenceCollector>());
  Keys.TitleText->SetText(title);
  Keys.FightPower->SetText(Localize("FightPower"));
  Keys.CityDefence->SetText(Localize("CityDefence"));
  Keys.Destory->SetText(Localize("DestoryEnemy"));
  Keys.Dead->SetText(Localize("DeadCount"));
  Keys.Survival->SetText(Localize("SurvivalCount"));
  Keys.Injury->SetText(Localize("InjuryCount"));
}

// Survivors are what the army had less its dead. True when a count could not be: each reads as the nearest that can,
// never below zero.
bool SLGPlayerBattleReportFormController::ResultInfo::SetArmy(Scope& opening, const Msg::PbArmy& army, int destroyed,
                                                              int dead) {
  const Msg::PbVector2 pos = army.Pos.OrDefault();
  const auto parent = Keys.FriendInfo.Object();
  const LoadLordAssetParam request{.name = army.OwnerName,
                                   .lordType = eLordType::LT_Player,
                                   .x = pos.X,
                                   .y = pos.Y,
                                   .action = {&opening, [this, parent](const Ref<LordInfo>& lord) {
                                                Lord = lord;
                                                lord->Target->SetParent(parent, false);
                                                lord->Target->SetLocalScale(kLordScale);
                                                lord->Target->SetLocalPosition({0, 0, 0});
                                              }}};
  GameCore::Resource().LoadAssets({{AssetUtility::GetUIEntityAsset("SLGLordInfo"), AssetType::Of<Prefab>()},
                                   {AssetUtility::GetCardIconAsset("heroicon_texture_cui"), AssetType::Of<Sprite>()}},
                                  {&opening, [request](const std::vector<LoadAssetsOutputInfo>& assets) {
                                     LordInfo::OnLordAssetsLoadSuccess(assets, request);
                                   }});
  Tally health;
  Tally injured;
  for (const Msg::PbSoldier& soldier : army.Soldiers) {
    health.Add(soldier.Health);
    injured.Add(soldier.Injury);
  }
  Tally survivors;
  survivors.Add(health.Sum - dead);
  Keys.DestoryNum->SetText(std::to_string(destroyed));
  Keys.DeadNum->SetText(std::to_string(dead));
  Keys.SurvivalNum->SetText(std::to_string(survivors.Shown()));
  Keys.InjuryNum->SetText(std::to_string(injured.Shown()));
  return health.Impossible || injured.Impossible || survivors.Impossible;
}

void SLGPlayerBattleReportFormController::ResultInfo::SetCityDefence(int defence) {
  Keys.CityDefence.Object()->SetActive(defence != 0);
  Keys.CityDefenceNum.Object()->SetActive(defence != 0);
  Keys.CityDefenceNum->SetText(std::to_string(defence));
}

void SLGPlayerBattleReportFormController::ResultInfo::ClearLordInfo() {
  if (!Lord) return;
  LordInfo::Pool()->Unspawn(Lord.Get());
  Lord = nullptr;
}

}  // namespace velmora
