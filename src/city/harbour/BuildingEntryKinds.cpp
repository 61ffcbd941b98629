/*
 * Defines the kinds of harbour building and picks one for a row of configuration. A kind adds to
 * the base what counts as working, which events redraw it and what a tap opens; where it adds
 * nothing, the base's answers stand. City buildings unlock by research, while dungeon gates
 * replace that test with player level and dungeon progress. The models are asked anew each time,
 * so the constructors only set sizes and subscribe to events that call ChangeState.
 */
#include "city/harbour/BuildingEntryKinds.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "city/clinic/CureSpeedUp.h"
#include "city/training/SLGProduceSoldierFormController.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/rules/EntityHelper.h"
#include "game/ErrorCodeManager.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UserSoldier.h"
#include "models/daily/DailyMissionModel.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "models/research/CollegeTech.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Clinic.h"
#include "ui/ids/city/Defense.h"
#include "ui/ids/city/Training.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/heroes/College.h"
#include "ui/ids/heroes/Smithy.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/social/Ranking.h"

namespace velmora {
namespace {

int HeroCount() { return static_cast<int>(ModelManager::Get<UserHeros>().HerosDict().size()); }

class BuildingEntrySlgCityHall : public BuildingEntryBase {
 public:
  explicit BuildingEntrySlgCityHall(const DRCitybasics& config) : BuildingEntryBase(config) {
    // These replace the defaults of 220 by 182 and of 1. They must be set before CreatObj and
    // ShowUp, which read them when they run.
    m_Content = {512, 424};
    m_ShowUpScale = 2.5f;
    RefreshOn<CollegeTech::EANsTechnologyInQueue>();
  }

 private:
  bool IsWorking() const override {
    // One queue with a remaining time of at least 1 is enough. With no queues, or only queues at
    // 0, the hall is idle.
    return std::ranges::any_of(ModelManager::Get<CollegeTech>().UpgradeQueue(),
                               [](const auto& queue) { return queue.GetRemainedTime() >= 1; });
  }
  void Enter() override { OpenWhenUnlocked(UIFormId::CollegeTechTree); }
};

// The staff room and the gun deck stir while they have a free post and a hero to fill it.
class BuildingEntrySlgStaffBuilding : public BuildingEntryBase {
 public:
  explicit BuildingEntrySlgStaffBuilding(const DRCitybasics& config) : BuildingEntryBase(config) {
    RefreshOn<StaffUpdatEvent>();
  }

 private:
  bool IsWorking() const override {
    auto& staff = ModelManager::Get<Staff>();
    int placed = 0;
    for (int index = 0; index < staff.TeamCount; ++index) {
      // A missing team adds no heroes, but its posts still count as free below.
      if (const auto team = staff.GetTeam(index)) placed += static_cast<int>(team->Heroes.size());
    }
    // With 3 teams of 4 and 8 heroes, 7 placed leaves one to post, so the building works; 8 placed
    // makes it idle although 4 posts are free. With 20 heroes it goes idle at 12 placed.
    return placed < staff.TeamCount * staff.TeamCapacity && placed < HeroCount();
  }
  void Enter() override { OpenWhenUnlocked(UIFormId::StaffBuilding); }
};

class BuildingEntrySlgDefense : public BuildingEntryBase {
 public:
  explicit BuildingEntrySlgDefense(const DRCitybasics& config) : BuildingEntryBase(config) {
    RefreshOn<UserDefenseHero::EAUserDefenseHeroChange>();
  }

 private:
  bool IsWorking() const override {
    const auto& defense = ModelManager::Get<UserDefenseHero>();
    // Either limit ends the work: a full defence, or a list that already holds as many heroes as
    // the user has. With 5 heroes, 4 of them listed and room left, the building works.
    return !defense.IsFull() && std::ssize(defense.HeroList()) < HeroCount();
  }
  void Enter() override { OpenWhenUnlocked(UIFormId::DefenseRoom); }
};

// Has no work of its own: IsWorking stays false, so the smithy is either locked or idle.
class BuildingEntrySlgSmithy : public BuildingEntryBase {
 public:
  using BuildingEntryBase::BuildingEntryBase;

 private:
  void Enter() override { OpenWhenUnlocked(UIFormId::SmithyMain); }
};

class BuildingEntryActivitySign : public BuildingEntryBase {
 public:
  using BuildingEntryBase::BuildingEntryBase;

 private:
  // In spite of its name, and even while it is locked.
  void Enter() override { UIExtension::OpenUIForm(UIFormId::Rank); }
};

class BuildingEntryActivityDailyTask : public BuildingEntryBase {
 public:
  using BuildingEntryBase::BuildingEntryBase;

 private:
  bool IsWorking() const override {
    return ModelManager::Get<DailyMissionModel>().GetTaskProgressType() ==
           DailyMissionModel::ETaskProgressType::ReceiveGift;
  }
  void Enter() override { OpenWhenUnlocked(UIFormId::DailyMission); }
};

// The gate of a dungeon. It opens with the admiral's level and with progress in another dungeon.
class BuildingEntryPve : public BuildingEntryBase {
 public:
  explicit BuildingEntryPve(const DRCitybasics& config) : BuildingEntryBase(config) {
    RefreshOn<UserInfo::EALevelUp>();
  }

  // Level and progress must both be met, and kNone switches either one off. With UnlockPlayer 10,
  // UnlockDungeon 3 and UnlockDungeonF 5, a level 9 user is refused at once; at level 10 a stored
  // 4 is refused and a stored 5 passes.
  bool CheckUnlock() const override {
    const auto& user = ModelManager::Get<UserInfo>();
    if (m_Config.UnlockPlayer != kNone && user.UserLevel < m_Config.UnlockPlayer) return false;
    if (m_Config.UnlockDungeon == kNone) return true;
    // The key holds both user and dungeon, which keeps the progress of different users apart: user
    // 7 and dungeon 3 give Pve_7_3.
    const int deepestLayer = GameCore::Setting().GetInt(Format("Pve_{0}_{1}", user.UserId, m_Config.UnlockDungeon));
    return deepestLayer >= m_Config.UnlockDungeonF;
  }

  BuildingState GetBuildingState() const override {
    const auto id = static_cast<BuildingID>(ID);
    const bool isSealed = id == BuildingID::ID_Pve_5 || id == BuildingID::ID_Pve_6;
    // The two sealed gates are locked whatever their level and progress conditions say; the others
    // take the base's path.
    return isSealed ? BuildingState::Building_Locked : BuildingEntryBase::GetBuildingState();
  }

 private:
  static constexpr int kNone = -1;

  bool IsWorking() const override { return ModelManager::Get<PveModel>().IsLeave(m_Config.DungeonID, false); }
  void Enter() override {
    if (IsLocked()) return ExplainLock();
    ModelManager::Get<PveModel>().EnterDream(ID, m_Config.DungeonID, {});
  }

  void ExplainLock() const {
    // The order matters: a gate without a dungeon gets the general text even if it also has
    // conditions. The level text is for gates with no dungeon condition, and the last text
    // combines level, dungeon and layer.
    if (m_Config.DungeonID == kNone) {
      ErrorCodeManager::ShowLocalizedMessage("PveDungeon01");
    } else if (m_Config.UnlockDungeon == kNone && m_Config.UnlockPlayer != kNone) {
      ErrorCodeManager::ShowLocalizedMessage("lordButton17", m_Config.UnlockPlayer);
    } else if (m_Config.UnlockDungeon >= 1) {
      Ptr<const DRSlgprop> unused;
      const auto dungeon = pve::EntityHelper::GetEntityAvatarOrSlgProp(m_Config.UnlockDungeon, unused);
      ErrorCodeManager::ShowLocalizedMessage("CityDungeonUnlock", m_Config.UnlockPlayer,
                                             dungeon ? dungeon->Name.GetString() : "", m_Config.UnlockDungeonF);
    }
  }
};

}  // namespace

Ref<BuildingEntryBase> MakeBuildingEntry(const DRCitybasics& config) {
  // Tested before the id, so a row of this type becomes a gate whatever its id and needs no case
  // below.
  if (config.BuildingType == static_cast<int>(BuildingType::BuilingType_Pve)) return MakeRef<BuildingEntryPve>(config);
  switch (static_cast<BuildingID>(config.Id)) {
    case BuildingID::ID_Slg_CityHall: return MakeRef<BuildingEntrySlgCityHall>(config);
    case BuildingID::ID_SlgSoldiersTraint: return MakeRef<BuildingEntrySlgSoldiersTraint>(config);
    case BuildingID::ID_SlgStaffBuilding: return MakeRef<BuildingEntrySlgStaffBuilding>(config);
    case BuildingID::ID_Slg_Defense: return MakeRef<BuildingEntrySlgDefense>(config);
    case BuildingID::ID_Slg_Clinic: return MakeRef<BuildingEntrySlgClinic>(config);
    case BuildingID::ID_Slg_Smithy: return MakeRef<BuildingEntrySlgSmithy>(config);
    case BuildingID::ID_Activity_Sign: return MakeRef<BuildingEntryActivitySign>(config);
    case BuildingID::ID_Activity_DailyTask: return MakeRef<BuildingEntryActivityDailyTask>(config);
    // The manager skips null, so a row with an unlisted id simply has no entry.
    default: return nullptr;
  }
}

BuildingEntrySlgClinic::BuildingEntrySlgClinic(const DRCitybasics& config) : BuildingEntryBase(config) {
  RefreshOn<UserSoldier::EAUserArmyUpdate>();
}

Msg::EBuildingType BuildingEntrySlgClinic::GetSoldierBuildingType(Msg::ESoldierType type) {
  using enum Msg::ESoldierType;
  switch (type) {
    case StSwordsman: return Msg::EBuildingType::BtSwordsman;
    case StMusketeer: return Msg::EBuildingType::BtMusketeers;
    case StGrenadier: return Msg::EBuildingType::BtGrenades;
    case StArtillery: return Msg::EBuildingType::BtGunner;
    default: Log::Error("Cant find SoldierBuilding as ESoldierType = {0}.", type); return Msg::EBuildingType::BtNone;
  }
}

bool BuildingEntrySlgClinic::IsWorking() const { return ModelManager::Get<UserSoldier>().Cure.IsProcessing(); }

void BuildingEntrySlgClinic::Enter() {
  // Building_Work implies unlocked, so the speed-up needs no lock test. A locked clinic goes on to
  // OpenWhenUnlocked and shows the message even if a cure is running.
  if (GetBuildingState() == BuildingState::Building_Work) return OpenCureSpeedUp();
  OpenWhenUnlocked(UIFormId::CityClinicCure);
}

BuildingEntrySlgSoldiersTraint::BuildingEntrySlgSoldiersTraint(const DRCitybasics& config) : BuildingEntryBase(config) {
  RefreshOn<ProduceSoldierModel::EARefreshProduceSoldiers>();
}

bool BuildingEntrySlgSoldiersTraint::IsWorking() const { return SLGProduceSoldierFormController::IsInProduce(); }

// Can be called directly, so it handles the locked state itself and does not count on the test in
// Enter. Such callers get a different text from the one a tap shows, and nothing if the research
// row is missing.
void BuildingEntrySlgSoldiersTraint::EnterEntry() {
  const BuildingState state = GetBuildingState();
  if (state == BuildingState::Building_Work) {
    SLGProduceSoldierFormController::OpenSoldierSpeedUpUI();
  } else if (state != BuildingState::Building_Locked) {
    UIExtension::OpenUIForm(UIFormId::SLGProduceSoldier, SLGProduceSoldierFormController::CurrentSelectType());
  } else if (const auto research = TableMgr::GetDataRow<DRResearchtree>(m_Config.UnlockLv)) {
    ErrorCodeManager::ShowLocalizedMessage("ScienceTip2", research->ResearchName.GetString());
  }
}

}  // namespace velmora
