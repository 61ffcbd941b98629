#include "heroes/heroes/GuideHeroTrainFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

constexpr int kExperienceItem = 39;
constexpr float kRepeatSeconds = 0.02f;
constexpr float kBarSeconds = 0.5f;
constexpr float kDimmedIcon = 0.5f;
constexpr std::string_view kGuideItem = "touch_HeroTrain_item";

constexpr Color kEnough = Color::FromBytes(0x6C, 0xCB, 0x5E);
constexpr Color kLacking = Color::FromBytes(0xE0, 0x58, 0x4A);
// The tint that draws a picture grey.
constexpr Color kGrey = Color::Red();

int64_t Owned(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId); }

Ptr<const DRHerolevelup> LevelRow(int level) { return TableMgr::FindDataRow<DRHerolevelup>(level); }

// A level without a row needs nothing.
int ExpOf(int level) {
  const auto row = LevelRow(level);
  if (!row) Log::Error("GuideHeroTrain: Herolevelup has no level {0}", level);
  return row ? row->Exp : 0;
}

// A level that needs nothing is full.
float Fraction(int64_t exp, int need) { return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f; }

std::string Level(int level) { return Localize("laboratoryText1", level); }

}  // namespace

GuideHeroTrainFormController::HeroExpItem::HeroExpItem(GuideHeroTrainFormController& form,
                                                       const Handle<SceneObject>& go, int id)
    : m_UiForm(form), m_Go(go), m_Rc(go->GetComponent<ReferenceCollector>()), m_Id(id) {
  const auto item = TableMgr::GetDataRow<DRSlgprop>(id);
  const auto attribute = item ? TableMgr::GetDataRow<DRAttribute>(item->AttributeId) : nullptr;
  if (attribute && !attribute->attributeDefine.empty()) m_Exp = attribute->attributeDefine[0].SubPara;
  const auto add = m_Rc->Get<CommonButton>("BtnAdd");
  add->OnClick.Add(this, &HeroExpItem::AddClick);
  add->onLongPress.Add(this, &HeroExpItem::AddLongClick);
  add->onPress.Add(this, &HeroExpItem::OnPress);
  m_Rc->Get<CommonButton>("BtnSub")->OnClick.Add(this, &HeroExpItem::SubClick);
}

// The step's count when it gave one; once the form has closed, what the bag holds.
int64_t GuideHeroTrainFormController::HeroExpItem::Available() const {
  const auto scripted = m_UiForm.m_HeroExpItemCount.find(this);
  return scripted != m_UiForm.m_HeroExpItemCount.end() ? scripted->second : Owned(m_Id);
}

void GuideHeroTrainFormController::HeroExpItem::Enabled() {
  m_Count = 0;
  const auto scripted = m_UiForm.m_HeroExpItemCount.find(this);
  const int64_t available = scripted != m_UiForm.m_HeroExpItemCount.end() ? scripted->second : 0;
  ShowCount(available);
  if (m_Item) m_Item->Recycle();
  m_Item = UIEntityBase::Pop<SlgBagPropNew>(
      SlgBagPropNew::Param{.Id = m_Id, .isShowName = true, .GoodsType = LootGoodsType::Slgprop},
      {this, [this](SlgBagPropNew& cell) {
         cell.SetParent(m_Rc->Get("Prop"));
         cell.SetGray(Owned(m_Id) <= 0);
         ItemAlpha();
       }});
  const auto icon = m_Rc->Get<Image>("AddIcon");
  icon->SetColor(available >= 1 ? Color::White() : kGrey);
  icon->Object().SetActive(true);
  m_Rc->Get("BtnAdd")->SetActive(available > 0);
  m_Rc->Get("BtnSub")->SetActive(m_Count > 0);
}

void GuideHeroTrainFormController::HeroExpItem::ShowCount(int64_t available) {
  const auto label = m_Rc->Get<Text>("LabNum");
  label->SetText(Format("{0}/{1}", m_Count, available));
  label->SetColor(available >= 1 ? kEnough : kLacking);
}

// The count is held within what is available before the form is asked, so that the preview only ever counts the
// experience of items that were really added.
void GuideHeroTrainFormController::HeroExpItem::ChangeNum(int n) {
  const int64_t available = std::max<int64_t>(Available(), 0);
  const int64_t count = std::clamp<int64_t>(m_Count + n, 0, available);
  const int change = static_cast<int>(count - m_Count);
  if (change == 0 || !m_UiForm.OnUseExpItem(change * m_Exp)) return StopRepeat();
  m_Count = count;
  ShowCount(available);
  m_Rc->Get("AddIcon")->SetActive(m_Count < available);
  m_Rc->Get("BtnAdd")->SetActive(m_Count < available);
  m_Rc->Get("BtnSub")->SetActive(m_Count > 0);
  ItemAlpha();
  if (m_Count >= available) StopRepeat();
}

void GuideHeroTrainFormController::HeroExpItem::ItemAlpha() {
  if (!m_Item || !m_Item->Object()) return;
  const auto icon = m_Item->Object()->GetComponent<ReferenceCollector>()->Get<Image>("Icon");
  const bool lit = m_Count > 0 && Owned(m_Id) > 0;
  if (icon) icon->SetColor(icon->GetColor().WithAlpha(lit ? 1.0f : kDimmedIcon));
}

void GuideHeroTrainFormController::HeroExpItem::AddLongClick() {
  StopRepeat();
  GameCore::Timer().AddTask(m_Repeat, kRepeatSeconds, true, Action(this, &HeroExpItem::AddItem));
}

void GuideHeroTrainFormController::HeroExpItem::OnPress(bool pressed) {
  if (!pressed) StopRepeat();
}

void GuideHeroTrainFormController::HeroExpItem::StopRepeat() { m_Repeat.End(); }

void GuideHeroTrainFormController::HeroExpItem::Dispose() {
  StopRepeat();
  if (const auto cell = std::exchange(m_Item, nullptr)) cell->Recycle();
}

GuideHeroTrainFormController::GuideHeroTrainFormController() = default;
GuideHeroTrainFormController::~GuideHeroTrainFormController() = default;

GuideHeroTrainFormController::Parameters GuideHeroTrainFormController::Sample() {
  const auto& heroes = ModelManager::Get<UserHeros>().HerosDict();
  return heroes.empty() ? 0 : heroes.begin()->first;
}

void GuideHeroTrainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_GuideNodeManager = MakeRef<GuideNodeMgr>(RC().Get("GuideNode"));
  m_AddExpSlider = RC().Get<Slider>("AddExpSlider");
  m_CurExpSlider = RC().Get<Slider>("CurExpSlider");
  RC().Get<CommonButton>("BtnCancel")->OnClick.Add(this, &Self::BtnCancelClick);
  RC().Get<CommonButton>("BtnOK")->OnClick.Add(this, &Self::OnHeroUserExpItem);
  m_GuideNodeManager->AddNode("touch_HeroTrain_confirm", RC().Get("BtnOK"));
  m_GuideNodeManager->AddNode("touch_HeroTrain_cancel", RC().Get("BtnCancel"));

  const auto templateRow = RC().Get("Item");
  templateRow->SetActive(false);
  for (const DRSlgprop& item : TableMgr::Rows<DRSlgprop>()) {
    if (item.Type != kExperienceItem) continue;
    const auto row = templateRow->Clone(RC().Get("Grid"));
    row->SetActive(true);
    auto& cell = *m_ExpItems.emplace_back(std::make_unique<HeroExpItem>(*this, row, item.Id));
    m_HeroExpItemCount[&cell] = 0;
    m_GuideNodeManager->AddNode(Format("touch_HeroTrain_item{0}", m_ExpItems.size()), row);
  }
}

void GuideHeroTrainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_HeroId = userData.GetOr<Parameters>(0);
  RC().Get("Effect")->SetActive(false);
  SetInfo();
  SetButtons(true);
}

void GuideHeroTrainFormController::OnClose(const UserData& userData) {
  m_HeroExpItemCount.clear();
  for (const auto& item : m_ExpItems) item->Dispose();
  m_TweenResult.Kill();
  m_TweenQueue.clear();
  UGuiFormController::OnClose(userData);
}

// The command of a level without a row, or of a grade that the row does not list, is 0.
int GuideHeroTrainFormController::CommandAt(int level) const {
  const auto row = LevelRow(level);
  const auto command = row ? ElementAt(row->Command, m_UR - 1) : nullptr;
  return command ? *command : 0;
}

void GuideHeroTrainFormController::SetInfo() {
  m_Hero = ModelManager::Get<UserHeros>().GetHeroDataById(m_HeroId);
  if (!m_Hero) return Log::Error("GuideHeroTrain: the player has no hero {0}", m_HeroId);
  m_HeroEntity = TableMgr::GetDataRow<DRMainhero>(m_HeroId);
  const auto card = m_HeroEntity ? TableMgr::GetDataRow<DRAvatarcards>(m_HeroEntity->Avatarid) : nullptr;
  m_UR = card ? card->UR : 0;
  RC().Get<Text>("LabCurLv")->SetText(Level(HeroLevel));
  m_CurCommand = CommandAt(HeroLevel);
  RC().Get<Text>("LabCurCommand")->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(m_CurCommand)));
  const int need = ExpOf(HeroLevel);
  m_CurExpSlider->SetValue(Fraction(m_Hero->Exp, need));
  m_CurExpSlider->Object().SetActive(true);
  RC().Get<Text>("LabExp")->SetText(Format("{0}/{1}", m_Hero->Exp, need));

  m_ItemExp = 0;
  const auto lord = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  m_MaxLv = lord ? lord->HeroLevel : HeroLevel;
  m_MaxNeedExp = -m_Hero->Exp;
  for (int each = HeroLevel; each <= m_MaxLv; ++each) m_MaxNeedExp += LevelRow(each) ? LevelRow(each)->Exp : 0;

  // At the last level that has a row there is nothing further to show.
  const int later = LevelRow(HeroLevel + 1) ? HeroLevel + 1 : HeroLevel;
  RC().Get<Text>("LabLaterCommand")
      ->SetText(
          Format("+{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(CommandAt(later) - m_CurCommand))));
  m_AddExpSlider->SetValue(0);
  RC().Get<Text>("LabLaterLv")->SetText(Level(later));
  m_LastLv = HeroLevel;
  m_LastLvExp = m_Hero->Exp;
  for (const auto& item : m_ExpItems) item->Enabled();
}

bool GuideHeroTrainFormController::OnUseExpItem(int exp) {
  if (!m_Hero) return false;
  if (exp >= 1 && m_ItemExp >= m_MaxNeedExp) {
    ErrorCodeManager::ShowLocalizedMessage("HeroTrainTip7");
    return false;
  }
  m_ItemExp += exp;

  int64_t total = int64_t{m_ItemExp} + m_Hero->Exp;
  int level = HeroLevel;
  // A level without a row, or one that needs nothing, ends the climb.
  while (total > 0 && level != m_MaxLv && LevelRow(level + 1) && ExpOf(level) > 0 && total >= ExpOf(level)) {
    total -= ExpOf(level);
    ++level;
  }
  RC().Get<Text>("LabLaterCommand")
      ->SetText(
          Format("+{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(CommandAt(level) - m_CurCommand))));
  RC().Get<Text>("LabLaterLv")->SetText(Level(level));
  RC().Get<Text>("LabExp")->SetText(Format("{0}/{1}", total, ExpOf(level)));
  m_AddExpSlider->SetValue(Fraction(total, ExpOf(level)));
  m_CurExpSlider->Object().SetActive(level == HeroLevel);
  return true;
}

void GuideHeroTrainFormController::BtnCancelClick() {
  if (m_ItemExp < 1) return Close();
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("HeroTrainTip6"), Action(this, &Self::Close)));
}

// The bar runs from where the view was filled to the level that the step has reached, through the levels that the
// table has.
void GuideHeroTrainFormController::OnHeroUserExpItem() {
  if (!m_Hero) return;
  m_TweenQueue.clear();
  const int exp = m_Hero->Exp;
  const float start = Fraction(m_LastLvExp, ExpOf(m_LastLv));
  const float end = HeroLevel == m_LastLv ? Fraction(exp, ExpOf(m_LastLv)) : HeroLevel > m_LastLv ? 1.0f : 0.0f;
  if (start != end) m_TweenQueue.push_back({start, end});
  if (HeroLevel > m_LastLv) {
    for (int passed = m_LastLv + 1; passed < HeroLevel; ++passed) {
      if (LevelRow(passed)) m_TweenQueue.push_back({0, 1});
    }
    m_TweenQueue.push_back({0, Fraction(exp, ExpOf(HeroLevel))});
  } else if (HeroLevel < m_LastLv) {
    for (int passed = HeroLevel + 1; passed < m_LastLv; ++passed) {
      if (LevelRow(passed)) m_TweenQueue.push_back({1, 0});
    }
    m_TweenQueue.push_back({1, Fraction(exp, ExpOf(HeroLevel))});
  }
  PlayTween();
}

void GuideHeroTrainFormController::PlayTween() {
  m_TweenResult.Kill();
  if (m_TweenQueue.empty()) {
    SetInfo();
    SetButtons(true);
    return;
  }
  SetButtons(false);
  const SliderTweenParam next = m_TweenQueue.front();
  m_TweenQueue.pop_front();
  m_TweenResult = Tweens::Value(*m_AddExpSlider, next.Start, next.End, kBarSeconds,
                                [slider = m_AddExpSlider](float value) {
                                  if (slider) slider->SetValue(value);
                                })
                      .OnComplete(Action(this,
                                         [this, end = next.End] {
                                           if (end >= 1) RC().Get("Effect")->SetActive(true);
                                           PlayTween();
                                         }))
                      .In(WhileOpen());
}

void GuideHeroTrainFormController::SetButtons(bool enabled) {
  RC().Get<CommonButton>("BtnCancel")->SetEnable(enabled);
  RC().Get<CommonButton>("BtnOK")->SetEnable(enabled);
}

// "level_cell_count": the hero stands at that level, and the cell (counted from 1) may take that many items.
void GuideHeroTrainFormController::OnGuideEnter(const std::string& evt) {
  const auto pieces = Split(evt, '_');
  if (pieces.size() != 3) return;
  const auto level = TryParse<int>(pieces[0]);
  const auto cell = TryParse<int>(pieces[1]);
  const auto count = TryParse<int>(pieces[2]);
  if (!level || !cell || !count) return;
  HeroLevel = *level;
  if (*cell < 1 || *cell > CountOf(m_ExpItems)) return Log::Error("GuideHeroTrain has no cell {0}", *cell);
  m_HeroExpItemCount[m_ExpItems[*cell - 1].get()] = *count;
}

void GuideHeroTrainFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroTrain_confirm") return OnHeroUserExpItem();
  if (evt == "touch_HeroTrain_cancel") return Close();
  const auto at = evt.find(kGuideItem);
  if (at == std::string::npos) return;
  const auto cell = TryParse<int>(std::string_view(evt).substr(at + kGuideItem.size()));
  if (!cell || *cell < 1 || *cell > CountOf(m_ExpItems)) {
    return Log::Error("GuideHeroTrain has no cell for {0}", evt);
  }
  m_ExpItems[*cell - 1]->AddClick();
}

}  // namespace velmora
