#include "economy/activities/ActivityRegisterFormController.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRActivityenrolment.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {
namespace {

constexpr int kPoolSize = 50;
constexpr const char* kDatePattern = "yyyy.MM.dd";

}  // namespace

ActivityRegisterFormController::Parameters ActivityRegisterFormController::Sample() {
  return SampleActivity(Msg::EActivityType::Register);
}

bool ActivityRegisterFormController::SortRegisters(const RegisterData& x, const RegisterData& y, int count) {
  if (x.Received != y.Received) return !x.Received;
  const bool xReached = count >= x.cfg->AchievePara1;
  const bool yReached = count >= y.cfg->AchievePara1;
  if (xReached != yReached) return xReached;
  return x.cfg->Id < y.cfg->Id;
}

ActivityRegisterFormController::RegisterItem::RegisterItem(Handle<SceneObject> object)
    : m_Object(std::move(object)), m_Rc(m_Object->GetComponent<ReferenceCollector>()) {
  m_Rc->Refresh();
  m_Rc->Get<CommonButton>("BtnGet")->OnClick.Add(this, &RegisterItem::BtnGetClick);
}

void ActivityRegisterFormController::RegisterItem::SetInfo(const RegisterData& data, int count) {
  m_Id = data.cfg->Id;
  m_ActivityId = data.ActivityId;
  SetBaseInfo(*data.cfg);
  const bool reached = count >= data.cfg->AchievePara1;
  const auto button = m_Rc->Get<CommonButton>("BtnGet");
  button->Object().SetActive(reached);
  m_Rc->Get("BtnNotReach")->SetActive(!reached);
  m_Rc->Get("Reach")->SetActive(reached);
  if (!reached) return;
  button->SetEnable(!data.Received);
  m_Rc->Get<Text>("LabState")->SetText(Localize(data.Received ? "ActivityText12" : "ActivityText1"));
}

void ActivityRegisterFormController::RegisterItem::SetBaseInfo(const DRActivityenrolment& row) {
  m_Rc->Get<Text>("LabName")->SetText(row.ActivityTaskName.GetString());
  m_Rc->Get<Text>("LabDes")->SetText(row.ActivityTaskDescription.GetString());
  m_LootRewards = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
  const auto rewards = m_Rc->Get("Rewards");
  for (const LootResult& loot : m_LootRewards) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, SlgBagPropNew::Param::Of(loot),
                                     {this, [rewards](SlgBagPropNew& cell) { cell.SetParent(rewards); }});
  }
  m_Object->SetActive(true);
}

void ActivityRegisterFormController::RegisterItem::BtnGetClick() {
  HotfixMain::NetHelper().Send(Msg::NcGetRegister({.Id = m_Id, .ActivityId = m_ActivityId}));
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  const Vector2 source = Utility::UI::RectTransform2ScreenP(m_Rc->Get<RectTransform>("Rewards"));
  for (const LootResult& loot : m_LootRewards) effect.AddLoot(loot, source);
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

void ActivityRegisterFormController::RegisterItem::Dispose() {
  m_Object->SetActive(false);
  m_WhileShown.End();
}

void ActivityRegisterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_Content = RC().Get("Content");
  m_Item = RC().Get("Item");
  m_ScrollView = RC().Get<ScrollView>("ScrollView");
  m_Item->SetActive(false);
  m_RegisterPool = std::make_unique<Forms::Pool<std::shared_ptr<RegisterItem>>>(
      [this] { return std::make_shared<RegisterItem>(m_Item->Clone(m_Content)); }, nullptr, kPoolSize);
  for (const DRActivityenrolment& row : TableMgr::Rows<DRActivityenrolment>()) m_List.push_back({.cfg = &row});
}

void ActivityRegisterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto& activity = userData.Get<Msg::PbActivity>();
  m_ActivityId = activity.Id;
  RC().Get<Text>("LabTime")->SetText(Format("{0}-{1}", DateTime(activity.StartTime).ToString(kDatePattern),
                                            DateTime(activity.EndTime).ToString(kDatePattern)));
  RC().Get<Text>("LabDes")->SetText(Localize(activity.Des));
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::RefreshUI);
  HotfixMain::NetHelper().Send(Msg::NcInitRegister());
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void ActivityRegisterFormController::OnClose(const UserData& userData) {
  Clear();
  m_Content->SetLocalPosition({0, 0, 0});
  UGuiFormController::OnClose(userData);
}

void ActivityRegisterFormController::On(const Msg::NsInitRegister& message) {
  RC().Get<Text>("LabRegisterNum")->SetText(Format("{0:d6}", message.Count));
  m_Count = message.Count;
  RefreshUI();
}

void ActivityRegisterFormController::RefreshUI() {
  const auto& store = ModelManager::Get<ActivityDataModel>();
  for (RegisterData& data : m_List) {
    data.Received = ActivityRegister::CheckReward(store, m_ActivityId, data.cfg->Id);
    data.ActivityId = m_ActivityId;
  }
  const int count = m_Count;
  std::ranges::stable_sort(
      m_List, [count](const RegisterData& x, const RegisterData& y) { return SortRegisters(x, y, count); });
  ShowItems();
}

void ActivityRegisterFormController::ShowItems() {
  Clear();
  for (const RegisterData& data : m_List) {
    auto row = m_RegisterPool->GetObject();
    row->SetInfo(data, m_Count);
    m_RegisterItems.push_back(std::move(row));
  }
}

void ActivityRegisterFormController::Clear() {
  for (auto& row : std::exchange(m_RegisterItems, {})) {
    row->Dispose();
    m_RegisterPool->PutObject(std::move(row));
  }
}

}  // namespace velmora
