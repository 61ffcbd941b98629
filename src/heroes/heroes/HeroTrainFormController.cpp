/*
 * Lets the player pick experience items for one hero, previews the level they would give, sends
 * them and plays the result on a bar. SetInfo loads the hero's state and clears the selection;
 * each HeroExpItem then offers its changes to OnUseExpItem, which adds them to m_ItemExp and
 * redraws the preview. UseItem sends the counts and sets m_Waiting, and the reply event turns the
 * way from m_LastLv to the new level into a queue that PlayTween runs piece by piece. When the
 * queue is empty SetInfo runs again, so the next selection starts from the new state.
 */
#include "heroes/heroes/HeroTrainFormController.h"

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
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Hero.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/ui/DialogsShared.h"
#include "views/panels/SLGBagProp.h"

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

// The rows of the levels from `first` to `last`. They are looked for among the table's rows, not level by level: a
// level that the server sends may lie billions of levels from the table.
std::vector<const DRHerolevelup*> LevelRows(int first, int last) {
  std::vector<const DRHerolevelup*> rows;
  for (const DRHerolevelup& row : TableMgr::Rows<DRHerolevelup>()) {
    // Both ends are included, and a range with `first` above `last` gives no rows, as when the bar
    // moves between neighbouring levels.
    if (row.Id >= first && row.Id <= last) rows.push_back(&row);
  }
  return rows;
}

// A level without a row needs nothing.
int ExpOf(int level) {
  const auto row = LevelRow(level);
  if (!row) Log::Error("Herolevelup has no level {0}", level);
  return row ? row->Exp : 0;
}

// A level that needs nothing is full.
float Fraction(int64_t exp, int need) { return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f; }

Markup Level(int level) { return Localize("laboratoryText1", level); }

}  // namespace

HeroTrainFormController::HeroExpItem::HeroExpItem(HeroTrainFormController& form, const Handle<SceneObject>& go, int id)
    : Id(id), m_UiForm(form), m_Go(go) {
  m_View.Bind(*go->GetComponent<ReferenceCollector>());
  const auto item = TableMgr::GetDataRow<DRSlgprop>(id);
  const auto attribute = item ? TableMgr::GetDataRow<DRAttribute>(item->AttributeId) : nullptr;
  // The experience that one item gives is the SubPara of the first attribute entry that its row
  // points to.
  if (attribute && !attribute->attributeDefine.empty()) m_Exp = attribute->attributeDefine[0].SubPara;
  const auto add = m_View.BtnAdd;
  add->OnClick.Add(this, &HeroExpItem::AddClick);
  add->onLongPress.Add(this, &HeroExpItem::AddLongClick);
  add->onPress.Add(this, &HeroExpItem::OnPress);
  m_View.BtnSub->OnClick.Add(this, &HeroExpItem::SubClick);
}

Handle<SceneObject> HeroTrainFormController::HeroExpItem::AddControl() const {
  return m_View.AddIcon.Object()->Parent();
}

void HeroTrainFormController::HeroExpItem::Enabled() {
  Count = 0;
  const int64_t available = m_UiForm.Available(*this);
  ShowCount(available);
  if (m_Cell) m_Cell->Recycle();
  m_Cell = UIEntityBase::Pop<SlgBagPropNew>(
      SlgBagPropNew::Param{.Id = Id, .isShowName = true, .GoodsType = LootGoodsType::Slgprop},
      {this, [this](SlgBagPropNew& cell) {
         cell.SetParent(m_View.Prop.Object());
         cell.SetGray(Owned(Id) <= 0);
         // The cell's picture can be reached only from here on, and the count may have changed
         // while it was loading, so the brightness is worked out now.
         ItemAlpha();
       }});
  const auto icon = m_View.AddIcon;
  icon->SetColor(available > 0 ? Color::White() : kGrey);
  icon->Object().SetActive(true);
  m_View.BtnAdd.Object()->SetActive(available > 0);
  m_View.BtnSub.Object()->SetActive(false);
}

void HeroTrainFormController::HeroExpItem::ShowCount(int64_t available) {
  const auto label = m_View.LabNum;
  label->SetText(Format("{0}/{1}", Count, available));
  label->SetColor(available > 0 ? kEnough : kLacking);
}

// Only the change that what is available allows is offered to the form, so that the preview never runs ahead of the
// count.
void HeroTrainFormController::HeroExpItem::ChangeNum(int n) {
  // Held at 0 or more because std::clamp needs an upper bound that is not below its lower one.
  // With 9 chosen, 12 available and n of 5, the count becomes 12 and the form is offered the
  // experience of 3 items.
  const int64_t available = std::max<int64_t>(m_UiForm.Available(*this), 0);
  const int64_t count = std::clamp<int64_t>(Count + n, 0, available);
  const int change = static_cast<int>(count - Count);
  // The form may refuse the change, so it is asked before Count is altered; no change or a refusal
  // also ends a held button's repeat.
  if (change == 0 || !m_UiForm.OnUseExpItem(change * m_Exp)) return StopRepeat();
  Count = count;
  ShowCount(available);
  m_View.AddIcon.Object()->SetActive(Count < available);
  m_View.BtnAdd.Object()->SetActive(Count < available);
  m_View.BtnSub.Object()->SetActive(Count > 0);
  ItemAlpha();
  if (Count >= available) StopRepeat();
}

void HeroTrainFormController::HeroExpItem::ItemAlpha() {
  if (!m_Cell || !m_Cell->Object()) return;
  SLGBagPropView cell;  // the item cell's own keys
  cell.Bind(*m_Cell->Object()->GetComponent<ReferenceCollector>());
  const Handle<CommonImage> icon = cell.Icon;
  const bool lit = Count > 0 && Owned(Id) > 0;
  if (icon) icon->SetColor(icon->GetColor().WithAlpha(lit ? 1.0f : kDimmedIcon));
}

void HeroTrainFormController::HeroExpItem::AddLongClick() {
  // An earlier repeat is ended first so that two do not run together. The new one adds an item
  // every 0.02 seconds, about 50 a second, until release, a refusal or the last available item
  // ends it.
  StopRepeat();
  GameCore::Timer().AddTask(m_Repeat, kRepeatSeconds, true, Action(this, &HeroExpItem::AddItem));
}

void HeroTrainFormController::HeroExpItem::OnPress(bool pressed) {
  if (!pressed) StopRepeat();
}

void HeroTrainFormController::HeroExpItem::StopRepeat() { m_Repeat.End(); }

void HeroTrainFormController::HeroExpItem::Dispose() {
  StopRepeat();
  if (const auto cell = std::exchange(m_Cell, nullptr)) cell->Recycle();
}

HeroTrainFormController::HeroTrainFormController() = default;
HeroTrainFormController::~HeroTrainFormController() = default;

HeroTrainFormController::Parameters HeroTrainFormController::Sample() {
  const auto& heroes = ModelManager::Get<UserHeros>().HerosDict();
  return heroes.empty() ? 0 : heroes.begin()->first;
}

int64_t HeroTrainFormController::Available(const HeroExpItem& item) const { return Owned(item.Id); }

void HeroTrainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_View.BtnCancel->OnClick.Add(this, &Self::BtnCancelClick);
  m_View.BtnOK->OnClick.Add(this, &Self::Confirm);

  const auto templateRow = m_View.Item.Object();
  templateRow->SetActive(false);
  for (const DRSlgprop& item : TableMgr::Rows<DRSlgprop>()) {
    if (item.Type != kExperienceItem) continue;
    const auto row = templateRow->Clone(m_View.Grid.Object());
    // Held by pointer because the buttons' handlers keep the row's address, which must not move
    // when m_Items grows.
    m_Items.push_back(std::make_unique<HeroExpItem>(*this, row, item.Id));
    row->SetActive(true);
  }
}

void HeroTrainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto hero = OpenedWith<Parameters>(userData);
  if (!hero) return Close();
  // A reply that had not come when the form was last closed would otherwise leave training
  // blocked.
  m_Waiting = false;
  Show(*hero);
  WhileOpen().Subscribe<UserHeros::EAHeroUseExpItem>(this, &Self::OnHeroUserExpItem);
}

void HeroTrainFormController::OnClose(const UserData& userData) {
  for (const auto& item : m_Items) item->Dispose();
  m_Tween.Kill();
  m_TweenQueue.clear();
  UGuiFormController::OnClose(userData);
}

void HeroTrainFormController::Show(int heroId) {
  m_HeroId = heroId;
  m_View.Effect.Object()->SetActive(false);
  SetInfo();
  SetTrainEnabled(true);
}

// The command of a level without a row, or of a grade that the row does not list, is 0.
int HeroTrainFormController::CommandAt(int level) const {
  const auto row = LevelRow(level);
  // Grades count from 1 and the list from 0, so grade 3 reads index 2.
  const auto command = row ? ElementAt(row->Command, m_UR - 1) : nullptr;
  return command ? *command : 0;
}

void HeroTrainFormController::SetInfo() {
  m_Hero = ModelManager::Get<UserHeros>().GetHeroDataById(m_HeroId);
  // m_Hero is null here, and OnUseExpItem and UseItem then do nothing.
  if (!m_Hero) return Log::Error("The player has no hero {0} to train", m_HeroId);
  m_HeroEntity = TableMgr::GetDataRow<DRMainhero>(m_HeroId);
  const auto card = m_HeroEntity ? TableMgr::GetDataRow<DRAvatarcards>(m_HeroEntity->Avatarid) : nullptr;
  m_UR = card ? card->UR : 0;
  const int level = CurrentLevel();
  m_View.LabCurLv->SetText(Level(level));
  m_CurCommand = CommandAt(level);
  m_View.LabCurCommand->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(m_CurCommand)));
  const int need = ExpOf(level);
  m_View.CurExpSlider->SetValue(Fraction(m_Hero->Exp, need));
  m_View.CurExpSlider->Object().SetActive(true);
  m_View.LabExp->SetText(Format("{0}/{1}", m_Hero->Exp, need));

  m_ItemExp = 0;
  const auto lord = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  // The row for the player's own level caps the hero's level; without that row the cap is the
  // hero's current level.
  m_MaxLv = lord ? lord->HeroLevel : level;
  // The room left up to the cap, whose own bar counts too. With 40 experience at level 3, a cap of
  // 5 and needs of 100, 200 and 300, it is 600 - 40 = 560. A hero above the cap gets no rows and
  // so no room.
  m_MaxNeedExp = -m_Hero->Exp;
  for (const DRHerolevelup* row : LevelRows(level, m_MaxLv)) m_MaxNeedExp += row->Exp;

  // At the last level that has a row there is nothing further to show.
  const int later = LevelRow(level + 1) ? level + 1 : level;
  m_View.LabLaterCommand->SetText(
      Format("+{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(CommandAt(later) - m_CurCommand))));
  m_View.AddExpSlider->SetValue(0);
  m_View.LabLaterLv->SetText(Level(later));
  // Kept so that the bar can start from here after the reply, when the hero already holds its new
  // level.
  m_LastLv = level;
  m_LastLvExp = m_Hero->Exp;
  for (const auto& item : m_Items) item->Enabled();
}

bool HeroTrainFormController::OnUseExpItem(int exp) {
  if (!m_Hero) return false;
  // Tested before adding, so the last item may overshoot: with room for 560 and 500 chosen, an
  // item of 100 is accepted and makes 600, and the next is refused. Taking items back passes,
  // since `exp` is then negative.
  if (exp >= 1 && m_ItemExp >= m_MaxNeedExp) {
    ErrorCodeManager::ShowLocalizedMessage("HeroTrainTip7");
    return false;
  }
  m_ItemExp += exp;

  // Each level passed takes its need from the total. With 40 held at level 3, 300 chosen, a cap of
  // 5 and needs of 100, 200 and 300, the total runs 340, 240, 40, and the preview shows level 5 at
  // 40/300.
  int64_t total = int64_t{m_ItemExp} + m_Hero->Exp;
  const int start = CurrentLevel();
  int level = start;
  // A level without a row, or one that needs nothing, ends the climb.
  while (total > 0 && level != m_MaxLv && LevelRow(level + 1) && ExpOf(level) > 0 && total >= ExpOf(level)) {
    total -= ExpOf(level);
    ++level;
  }
  m_View.LabLaterCommand->SetText(
      Format("+{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(CommandAt(level) - m_CurCommand))));
  m_View.LabLaterLv->SetText(Level(level));
  m_View.LabExp->SetText(Format("{0}/{1}", total, ExpOf(level)));
  m_View.AddExpSlider->SetValue(Fraction(total, ExpOf(level)));
  // The bar of present experience belongs to the starting level, so it is hidden once the preview
  // has left that level.
  m_View.CurExpSlider->Object().SetActive(level == start);
  return true;
}

void HeroTrainFormController::BtnOKClick() {
  if (m_Waiting) return;
  if (m_ItemExp < 1) return ErrorCodeManager::ShowLocalizedMessage("HeroTrainTip4");
  // A selection that fits is sent at once. An overshoot is confirmed first, with the surplus in
  // the question: 600 chosen for a room of 560 asks about 40.
  if (m_MaxNeedExp >= m_ItemExp) return UseItem();
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("HeroTrainTip5", m_ItemExp - m_MaxNeedExp),
                                                               Action(this, &Self::UseItem)));
}

void HeroTrainFormController::BtnCancelClick() {
  if (m_ItemExp < 1) return Close();
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("HeroTrainTip6"), Action(this, &Self::Close)));
}

void HeroTrainFormController::UseItem() {
  // Tested again because the confirm form calls this later, when a request may already be on its
  // way.
  if (m_Waiting || !m_Hero) return;
  Msg::NcHeroUseExpItem request;
  request.HeroId = m_Hero->TableId;
  for (const auto& item : m_Items) {
    if (item->Count <= 0) continue;
    // The two lists run in step: the number at an index belongs to the item at the same index.
    request.ItemId.push_back(item->Id);
    request.ItemNum.push_back(item->Count);
  }
  m_Waiting = true;
  UserHeros::NcHeroUseExpItem(request);
}

// The bar runs from where the view was filled to the level that the hero has reached, through the levels that the
// table has.
void HeroTrainFormController::OnHeroUserExpItem() {
  m_Waiting = false;
  if (!m_Hero) return;
  // The chosen items are spent, so leaving gives nothing up.
  m_ItemExp = 0;
  m_TweenQueue.clear();
  const int level = CurrentLevel();
  const int exp = m_Hero->Exp;
  // From level 3 at 40/100 to level 5 at 40/300 the queue is 0.4 to 1, then 0 to 1 for level 4,
  // then 0 to about 0.13. A fall in level runs the other way, with whole levels going from 1 to 0.
  const float start = Fraction(m_LastLvExp, ExpOf(m_LastLv));
  const float end = level == m_LastLv ? Fraction(exp, ExpOf(m_LastLv)) : level > m_LastLv ? 1.0f : 0.0f;
  // Equal ends would cost half a second of a still bar; with nothing queued PlayTween goes
  // straight to SetInfo.
  if (start != end) m_TweenQueue.push_back({start, end});
  if (level > m_LastLv) {
    m_TweenQueue.insert(m_TweenQueue.end(), LevelRows(m_LastLv + 1, level - 1).size(), {0, 1});
    m_TweenQueue.push_back({0, Fraction(exp, ExpOf(level))});
  } else if (level < m_LastLv) {
    m_TweenQueue.insert(m_TweenQueue.end(), LevelRows(level + 1, m_LastLv - 1).size(), {1, 0});
    m_TweenQueue.push_back({1, Fraction(exp, ExpOf(level))});
  }
  PlayTween();
}

void HeroTrainFormController::PlayTween() {
  m_Tween.Kill();
  // Reached after the last piece, or at once when nothing changed; SetInfo then clears the old
  // counts and moves m_LastLv on.
  if (m_TweenQueue.empty()) {
    SetInfo();
    SetTrainEnabled(true);
    return;
  }
  SetTrainEnabled(false);
  const SliderTweenParam next = m_TweenQueue.front();
  m_TweenQueue.pop_front();
  m_Tween = Tweens::Value(*m_View.AddExpSlider, next.Start, next.End, kBarSeconds,
                          [slider = m_View.AddExpSlider](float value) {
                            if (slider) slider->SetValue(value);
                          })
                .OnComplete(Action(this,
                                   [this, end = next.End] {
                                     // A piece that ends on a full bar lights the effect, which
                                     // stays active until Show turns it off.
                                     if (end >= 1) m_View.Effect.Object()->SetActive(true);
                                     PlayTween();
                                   }))
                .In(WhileOpen());
}

// Training waits for the bar, which shows the last training, to reach the hero's level; leaving never does.
void HeroTrainFormController::SetTrainEnabled(bool enabled) { m_View.BtnOK->SetEnable(enabled); }

Ptr<HeroTrainFormController::HeroExpItem> HeroTrainFormController::CellOf(std::string_view evt, bool& named) {
  // The number after the name counts from 1: touch_HeroTrain_item2 gives m_Items[1]. A 0 or a
  // number past the last row gives null, while `named` still tells that the name was found.
  const auto at = evt.find(kGuideItem);
  named = at != std::string_view::npos;
  if (!named) return nullptr;
  const auto number = TryParse<int>(evt.substr(at + kGuideItem.size()));
  return number && *number >= 1 && *number <= CountOf(m_Items) ? m_Items[*number - 1].get() : nullptr;
}

void HeroTrainFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroTrain_confirm") return BtnOKClick();
  // Closes directly, without the question that BtnCancelClick asks when items are chosen.
  if (evt == "touch_HeroTrain_cancel") return Close();
  bool named = false;
  if (const auto cell = CellOf(evt, named)) cell->AddClick();
}

}  // namespace velmora
