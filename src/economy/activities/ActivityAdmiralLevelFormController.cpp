#include "economy/activities/ActivityAdmiralLevelFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/player/UserInfo.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {
namespace {

constexpr int kPoolSize = 50;
constexpr const char* kDatePattern = "yyyy.MM.dd";

int Level() { return ModelManager::Get<UserInfo>().UserLevel; }
int Required(const DRActivitypersonallevel& row) { return row.AchievePara.empty() ? 0 : row.AchievePara.front(); }

}  // namespace

ActivityAdmiralLevelFormController::Parameters ActivityAdmiralLevelFormController::Sample() {
  return SampleActivity(Msg::EActivityType::AdmiralLevel);
}

bool ActivityAdmiralLevelFormController::SortLevels(const LevelData& x, const LevelData& y, int level) {
  if (x.m_Received != y.m_Received) return !x.m_Received;
  const bool xReached = level >= Required(*x.m_DR);
  const bool yReached = level >= Required(*y.m_DR);
  if (xReached != yReached) return xReached;
  return x.m_DR->Id < y.m_DR->Id;
}

ActivityAdmiralLevelFormController::LevelItem::LevelItem(Handle<SceneObject> object)
    : m_Object(std::move(object)), m_Rc(m_Object->GetComponent<ReferenceCollector>()) {
  m_Rc->Refresh();
  m_Rc->Get<CommonButton>("BtnGet")->OnClick.Add(this, &LevelItem::BtnGetClick);
}

void ActivityAdmiralLevelFormController::LevelItem::SetInfo(const LevelData& data, int level) {
  Id = data.m_DR->Id;
  ActivityId = data.m_ActivityId;
  SetBaseInfo(*data.m_DR);
  const bool reached = level >= Required(*data.m_DR);
  m_Rc->Get("BtnGet")->SetActive(reached && !data.m_Received);
  m_Rc->Get("NotReach")->SetActive(!reached);
  m_Rc->Get("Geted")->SetActive(reached && data.m_Received);
  m_Rc->Get("bg")->SetActive(reached);
  m_Rc->Get("bg1")->SetActive(!reached);
  if (reached) m_Rc->Get<Text>("LabState")->SetText(Localize(data.m_Received ? "ActivityText12" : "ActivityText1"));
}

void ActivityAdmiralLevelFormController::LevelItem::SetBaseInfo(const DRActivitypersonallevel& row) {
  m_Rc->Get<Text>("LabLevel")->SetText(std::to_string(Required(row)));
  m_LootRewards = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
  const auto rewards = m_Rc->Get("Rewards");
  for (const LootResult& loot : m_LootRewards) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, SlgBagPropNew::Param::Of(loot),
                                     {this, [rewards](SlgBagPropNew& cell) { cell.SetParent(rewards); }});
  }
  m_Object->SetActive(true);
}

void ActivityAdmiralLevelFormController::LevelItem::BtnGetClick() {
  HotfixMain::NetHelper().Send(Msg::NcGetActivityLevel({.AcitivityId = ActivityId, .Id = Id}));
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  const Vector2 source = Utility::UI::RectTransform2ScreenP(m_Rc->Get<RectTransform>("Rewards"));
  for (const LootResult& loot : m_LootRewards) effect.AddLoot(loot, source);
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

void ActivityAdmiralLevelFormController::LevelItem::Dispose() {
  m_Object->SetActive(false);
  m_WhileShown.End();
}

void ActivityAdmiralLevelFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_Content = RC().Get("Content");
  m_Item = RC().Get("Item");
  m_ScrollView = RC().Get<ScrollView>("ScrollView");
  m_Item->SetActive(false);
  m_LevelPool = std::make_unique<Forms::Pool<std::shared_ptr<LevelItem>>>(
      [this] { return std::make_shared<LevelItem>(m_Item->Clone(m_Content)); }, nullptr, kPoolSize);
  for (const DRActivitypersonallevel& row : TableMgr::Rows<DRActivitypersonallevel>()) m_List.push_back({.m_DR = &row});
}

void ActivityAdmiralLevelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto& activity = userData.Get<Msg::PbActivity>();
  m_activityId = activity.Id;
  RC().Get<Text>("LabTime")->SetText(Format("{0}-{1}", DateTime(activity.StartTime).ToString(kDatePattern),
                                            DateTime(activity.EndTime).ToString(kDatePattern)));
  RC().Get<Text>("LabDes")->SetText(Localize(activity.Des));
  RefleshUI();
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::RefleshUI);
}

void ActivityAdmiralLevelFormController::OnClose(const UserData& userData) {
  Clear();
  m_ScrollView->Content->Object().SetLocalPosition({0, 0, 0});
  m_Content->SetLocalPosition({0, 0, 0});
  UGuiFormController::OnClose(userData);
}

void ActivityAdmiralLevelFormController::RefleshUI() {
  if (m_activityId == -1) Log::Error("m_activityId == -1");
  const auto& store = ModelManager::Get<ActivityDataModel>();
  for (LevelData& data : m_List) {
    data.m_Received = ActivityLevel::CheckReward(store, m_activityId, data.m_DR->Id);
    data.m_ActivityId = m_activityId;
  }
  const int level = Level();
  std::ranges::stable_sort(m_List, [level](const LevelData& x, const LevelData& y) { return SortLevels(x, y, level); });
  ShowItems();
}

void ActivityAdmiralLevelFormController::ShowItems() {
  Clear();
  const int level = Level();
  for (const LevelData& data : m_List) {
    auto row = m_LevelPool->GetObject();
    // Rows come back in the order they went, so each keeps its place under the content.
    row->SetInfo(data, level);
    m_LeveItems.push_back(std::move(row));
  }
}

void ActivityAdmiralLevelFormController::Clear() {
  for (auto& row : std::exchange(m_LeveItems, {})) {
    row->Dispose();
    m_LevelPool->PutObject(std::move(row));
  }
}

}  // namespace velmora
