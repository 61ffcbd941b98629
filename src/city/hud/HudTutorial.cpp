/*
 * Turns the texts of the tutorial's steps into actions on the main screen, such as moving the
 * camera, opening forms, changing the scene or showing an item. SLGMainFormController passes a
 * step's enter text to OnEnter and its touch text to OnTouch, and both look it up in a table of
 * reactions. Some reactions end the step through EAStepFinish, at once or from a callback, while
 * others leave it running. Subscribe adds the listeners that ask for the manors and replay the
 * guided fight. The state kept is m_Body, under which anchors are searched and items shown.
 */
#include "city/hud/HudTutorial.h"

#include <span>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "city/harbour/BuildingEntryBase.h"
#include "city/harbour/BuildingEntryMgr.h"
#include "city/harbour/HarbourPoint.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRGuidegroup.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Common.h"
#include "messages/Guide.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserGuide.h"
#include "models/pve/PveScreenParams.h"
#include "models/shop/LuckDrawModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/guide/GuideShared.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/GuideParameters.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIExtension.h"
#include "ui/helpers/MathHelper.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/heroes/Admiral.h"
#include "ui/ids/heroes/College.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/heroes/Staff.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/social/Replay.h"
#include "views/city/SLGMain.h"

namespace velmora {
namespace {

// The same number stands in the name enterEvent_HeroObtain_23. The id is not read from that text,
// so the two are kept in step by hand.
constexpr int kFirstHeroId = 23;
// The dungeon of the adventure's touch when the tutorial's group names none.
constexpr int kGuidedDungeonId = 1034024;
// Serves two timers: OnEnter ends the step after this time, and ShowItem clears the item this long
// after its prefab has loaded.
constexpr float kItemShowSeconds = 2;
// The camera's glide to a place in the harbour, and a little more; the step's finger shows later.
constexpr float kCameraRestSeconds = 0.7f;

// Run is a plain function pointer, so an entry can hold a free function, a static method or a
// lambda without captures. An action that needs the HudTutorial object does not fit here, which is
// why OnEnter handles those itself.
struct Reaction {
  std::string_view Event;
  void (*Run)();
};

// The whole text must match, case included: touch_Slgmain_room and touch_SLGMain_hero are spelled
// differently on purpose of the lookup. The loop does not stop at a hit, so two entries with the
// same Event would both run. A text without an entry does nothing.
void React(std::span<const Reaction> reactions, std::string_view event) {
  for (const Reaction& reaction : reactions) {
    if (reaction.Event == event) reaction.Run();
  }
}

// The event is heard a frame later, so what a reaction does after this call in the same frame
// still comes before the step's end.
void FinishStep() { EAStepFinish::Fire(); }

// The chapter's opening ends the tutorial's last step, and right after it the chapter's own steps begin, whose overlay
// takes this step's place. So the last step ends at once: a finish heard a frame later would miss it and leave the
// tutorial running for the rest of the session, which lets the player to sea unnamed. The chapter's first step, a
// mask, ends with the finish of the next frame and opens the chapter's tasks.
void EndOpening() {
  EAStepFinish::FireNow();
  EAStepFinish::Fire();
}

// Moves the camera and fires no finish, so the step goes on after the glide.
void LookAt(BuildingID building) { UIHelper::UICameraTweenToBuilding(static_cast<int>(building), false); }

// Ends the step first and opens the form delay seconds later. The task has no owner, so it is not
// tied to the HUD, and the lambda copies form and userData because the arguments are gone by the
// time it runs.
void FinishAndOpen(float delay, FormId form, UserData userData) {
  FinishStep();
  GameCore::Timer().AddTask(delay, false, {kUnowned, [form, userData] { UIExtension::OpenUIForm(form, userData); }});
}

void OpenDungeon(int instanceId) {
  UIExtension::OpenUIForm(UIFormId::PveDetailInfo, OpenDetailInfoParam{.InstanceId = instanceId, .action = {}});
}

void RemoveMonster() {
  SceneManager::World().RemoveMonster();
  FinishStep();
}

void OpenStaffRoom() {
  FinishStep();
  UIExtension::OpenUIForm(UIFormId::StaffBuilding);
}

// Asks for the next group's fight and ends the step without waiting for an answer. The replay
// opens separately, from ReplayFight, when EAGuideFight arrives.
void StartFight() {
  UserGuide::NcGuideFight(ModelManager::Get<UserGuide>().NextGuideGroup());
  FinishStep();
}

void OpenFirstDraw() {
  const auto& draws = ModelManager::Get<LuckDrawModel>().LuckDrawInfos();
  // front() on an empty list would be undefined, so without any draws the touch does nothing.
  if (!draws.empty()) UIExtension::OpenUIForm(UIFormId::LuckDraw, draws.front());
}

void PutToSea() {
  WorldParameters parameters;
  parameters.IsGuide = true;
  parameters.MonsterID = {GuideConst::SecondFightMonsterId};
  SceneManager::EnterWorld(parameters);
}

void TapStaffRoom() {
  // Goes through the building's own entry instead of opening a form here. If the entry is not
  // found, the tap has no effect.
  if (const auto entry = BuildingEntryMgr::FindEntry(BuildingID::ID_SlgStaffBuilding)) entry->OnEntryClick();
}

// Entries that pass FinishStep along, such as the shake and the two fleet moves, leave the end of
// the step to that callback instead of firing it at once. The 1 given to AdmiralLevelUp is the
// number of levels gained, the same value that SLGMainFormController::ShowLevelUp passes to that
// form.
constexpr Reaction kEnterReactions[] = {
    {"enter_SLGMain_camera_center", [] { LookAt(BuildingID::ID_Slg_CityHall); }},
    {"enter_SLGMain_camera_right", [] { LookAt(BuildingID::ID_SlgStaffBuilding); }},
    {"enter_SLGMain_camera_left", [] { LookAt(BuildingID::ID_Pve_1); }},
    {"enterEvent_Lens", [] { SceneManager::World().WorldCameraShake(&FinishStep); }},
    {"enterEvent_monster_death", &RemoveMonster},
    {"enterEvent_EditOpen", &OpenStaffRoom},
    {"enterEvent_Battle_01", &StartFight},
    {"enterEvent_HeroObtain_23", [] { FinishAndOpen(0.1f, UIFormId::GuideHeroGet, GuideHeroGetParam{kFirstHeroId}); }},
    {"enterEvent_touch_monster_01_10001", [] { SceneManager::World().LookAtMonster(); }},
    {"enterEvent_ChapterOpen",
     [] {
       // Opens the animation for chapter 1 and hands it EndOpening; the step is not finished at
       // this point.
       UIExtension::OpenUIForm(UIFormId::ChapterAni, ChapterAniParam{1, &EndOpening});
     }},
    {"enterEvent_ShipGo_01", [] { SceneManager::World().MoveFleetToTarget(true, &FinishStep); }},
    {"enterEvent_ShipBack_01", [] { SceneManager::World().MoveFleetToTarget(false, &FinishStep); }},
    {"enterEvent_AdmiralUp", [] { FinishAndOpen(0.5f, UIFormId::AdmiralLevelUp, 1); }},
};

// No entry here fires EAStepFinish itself, unlike several of the enter reactions.
constexpr Reaction kTouchReactions[] = {
    {"touch_Slgmain_room", [] { UIExtension::OpenUIForm(UIFormId::CollegeTechTree); }},
    {"touch_Slgmain_captain", [] { UIExtension::OpenUIForm(UIFormId::CollegeTechTree); }},
    {"touch_SLGMain_luckdraw", &OpenFirstDraw},
    {"touch_SLGMain_ChapterBtn", [] { UIExtension::OpenUIForm(UIFormId::ChapterTask); }},
    {"touch_monster_01", [] { SceneManager::World().OpenGuideAttackUI(); }},
    {"touch_monster_02", [] { SceneManager::World().OpenGuideAttackUI(); }},
    {"touch_SLGMain_sea", &PutToSea},
    {"touch_SLGMain_city", &SceneManager::EnterCity},
    {"touch_Slgmain_adventure", &HudTutorial::OpenTutorialDungeon},
    {"touch_SLGMain_Command", &TapStaffRoom},
    {"touch_SLGMain_hero", [] { UIExtension::OpenUIForm(UIFormId::HeroList); }},
};

void RequestManors(const EATaskGuide& event) {
  // Other values of TaskGuide are ignored. The request below carries the cell of the player's
  // city.
  if (event.TaskGuide != "GuideManors") return;
  const Vector2Int cell = ModelManager::Get<UserCity>().Pos;
  UserGuide::NcGuideManors(MathHelper::ToPbVector(cell.x, cell.y));
}

void ReplayFight(const UserGuide::EAGuideFight& fight) {
  // The battle is dereferenced below for its result, so the check has to come first. Without a
  // battle no replay opens.
  if (!fight.m_PbBattle) return Log::Warning("The tutorial's fight came without its battle.");
  // The player counts as the intruder: IsWin is true just for FrIntruderWin, and any other result
  // is replayed as not won.
  const ReplayAdapaterParam replay{.ReplayType = ReplayAdapaterParam::EReplayType::GuideMonster,
                                   .BattleList = {fight.m_PbBattle},
                                   .LootResultList = fight.m_LootResultList,
                                   .IsWin = fight.m_PbBattle->Result == Msg::EFightResule::FrIntruderWin,
                                   .DeathNum = fight.m_DeathNum,
                                   .InjuredNum = fight.m_InjuredNum,
                                   .AddExp = fight.m_AddExp};
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, replay);
}

}  // namespace

// Both listeners are free functions without state and are bound to whileOpen, so the screen calls
// this again at each opening.
void HudTutorial::Subscribe(Scope& whileOpen) {
  whileOpen.Subscribe<EATaskGuide>(this, &RequestManors);
  whileOpen.Subscribe<UserGuide::EAGuideFight>(this, &ReplayFight);
}

// The first dungeon's island lies at the harbour's edge, where the camera stops short of bringing it to the middle:
// once the camera has come to rest, the touch that stands for it is moved onto the island itself.
void HudTutorial::PointAtFirstDungeon() {
  const auto anchor = m_Body->FindDescendant("touch_Slgmain_adventure");
  const auto island = TableMgr::FindDataRow<DRCitybasics>(static_cast<int>(BuildingID::ID_Pve_1));
  const auto point = island ? ParseHarbourPoint(island->Coordinate) : std::nullopt;
  const auto camera = ClientCore::City::Camera().Cam();
  // If one of the three is missing, the touch keeps its old place and the tutorial goes on with a
  // warning in the log.
  if (!anchor || !point || !camera) return Log::Warning("The first dungeon's island cannot be pointed at.");
  const auto rect = anchor->GetComponent<RectTransform>();
  // The projection depends on where the camera stands now, so calling this during the glide would
  // put the touch beside the island. The screen point loses its depth and is then converted to the
  // anchored coordinates that rect uses.
  rect->SetAnchoredPosition(Utility::UI::ScreenP2AnchoredPosition(rect, Vector2(camera->WorldToScreenPoint(*point))));
}

void HudTutorial::OnEnter(const std::string& evt) {
  React(kEnterReactions, evt);
  if (evt == "enter_SLGMain_camera_left") {
    // React has just started the glide to the same building, and this timer lets it finish first.
    GameCore::Timer().AddTask(kCameraRestSeconds, false, {this, &HudTutorial::PointAtFirstDungeon});
  }
  if (evt.find("enter_showItem") == std::string::npos) return;
  const auto parts = Split(evt, '_');
  // For enter_showItem_1001 the split gives enter, showItem and 1001, so the id is parts[2]. With
  // no third part, or one that is not a number, no item appears, yet the timer below still ends
  // the step.
  if (const auto itemId = parts.size() > 2 ? TryParse<int>(parts[2]) : std::nullopt) ShowItem(*itemId);
  GameCore::Timer().AddTask(kItemShowSeconds, false, {this, [] { FinishStep(); }});
}

void HudTutorial::OnTouch(const std::string& evt) { React(kTouchReactions, evt); }

void HudTutorial::AddAnchors(GuideNodeMgr& anchors, const SLGMainView& hud) {
  // The other touches stand for places in the harbour or on the sea, which the camera brings to the middle.
  const std::pair<const char*, Handle<SceneObject>> controls[] = {
      {"touch_SLGMain_sea", hud.OutCity.Object()},
      {"touch_SLGMain_city", hud.BackCity.Object()},
      {"touch_SLGMain_hero", hud.Hero.Object()},
      {"touch_SLGMain_luckdraw", hud.BtnLuckDraw.Object()},
      {"touch_Slgmain_queue", hud.QueueMgr.Object()},
      {"touch_SLGMain_ChapterBtn", hud.GuideTips.Keys.ChapterBtn.Object()},
  };
  // The names are the touch texts of the steps, so a renamed text has to change here as well as in
  // kTouchReactions.
  for (const auto& [anchor, control] : controls) anchors.AddNode(anchor, control);
}

void HudTutorial::OpenNextDungeon() {
  const int groupId = ModelManager::Get<UserGuide>().NextGuideGroup();
  const auto group = TableMgr::GetDataRow<DRGuidegroup>(groupId);
  if (!group || group->PveID < 1) Log::Error("guidegroup config when enterguide pve {0}", groupId);
  // A missing row opens nothing; the error above names the group that was looked for.
  if (group) OpenDungeon(group->PveID);
}

void HudTutorial::OpenTutorialDungeon() {
  const auto group = TableMgr::FindDataRow<DRGuidegroup>(ModelManager::Get<UserGuide>().NextGuideGroup());
  // The check comes before the call because OpenNextDungeon has no fallback of its own: without a
  // row it would just log an error.
  if (group && group->PveID > 0) return OpenNextDungeon();
  OpenDungeon(kGuidedDungeonId);
}

void HudTutorial::ShowItem(int itemId) {
  const auto show = [this, itemId](const Ref<Prefab>& prefab) {
    const auto stage = prefab->Instantiate(m_Body);
    // The scope is shared so that it outlives this callback: the clear lambda holds it until the
    // item goes, and then ends it before the stage is destroyed.
    const auto whileShown = MakeRef<Scope>();
    SlgBagPropNew::Fill(*whileShown, stage->FindDescendant("wupin"), {{.Num = 1, .Id = itemId}});
    const auto clear = [stage, whileShown] {
      whileShown->End();
      // The stage hangs under m_Body and may already be gone when the timer runs, hence the test.
      if (stage) stage->Destroy();
    };
    GameCore::Timer().AddTask(kItemShowSeconds, false, {this, clear});
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIFormAsset("GuideShowItem"), {this, show});
}

}  // namespace velmora
