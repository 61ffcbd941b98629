/*
 * Fills a grid of day cells and a bar of boxes from the welfare model, and sends the player's
 * claims to the server. Opening the form pushes the model's list into the cells, signs today if it
 * is still unsigned, and then places the boxes along the bar. A claim changes no mark by itself:
 * the reward effect plays as the request goes out, and the marks follow when the model's events
 * come back. The cells are built once in OnInit and reused, so a cell may hold a day, an old day
 * or none.
 */
#include "economy/daily/SignFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRSign.h"
#include "data/rows/DRSigntotle.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/RewardShowParameters.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

const Color kOpenedBox{1, 0, 0, 1};

DailyWelfareModel& Welfare() { return ModelManager::Get<DailyWelfareModel>(); }

Vector2 ScreenPointOf(const Handle<SceneObject>& object) {
  return Utility::UI::RectTransform2ScreenP(object->GetComponent<RectTransform>());
}

}  // namespace

// The day counts only while the year and month are still those of creation. For an account made on
// 10 March, day 9 is refused and day 10 allowed on 20 March, while in April both comparisons of
// days are skipped and any day passes.
bool SignFormController::AllowSign(int day, DateTime created, DateTime now) {
  if (created.Year() < now.Year()) return true;
  if (created.Month() < now.Month()) return true;
  return day >= created.Day();
}

// The division is between whole numbers, and one row is taken off so that the row above today's
// can stay in sight. With 7 columns and cells 100 high, day 15 gives 15 / 7 - 1 = 1 row, so 100.
// Days 1 to 13 give zero or less and are held at 0.
float SignFormController::ScrollOffset(int today, int columns, float cellHeight) {
  // Guards the division below; ScrollToToday passes 0 when the grid is not fixed by its columns.
  if (columns < 1) {
    Log::Error("The calendar has no columns.");
    return 0;
  }
  return std::max(0.0f, cellHeight * static_cast<float>(today / columns - 1));
}

// The result counts from the bar's middle, hence the half width taken off. On a bar 600 wide with
// 30 entries, day 15 lands at 300 - 300 = 0 and day 30 at 600 - 300 = 300, the right end. The
// caller must rule out zero entries first.
float SignFormController::BoxPlace(float width, int dayNum, int entries) {
  return width * static_cast<float>(dayNum) / static_cast<float>(entries) - width * 0.5f;
}

// ----- A day -----

SignFormController::SignItem::SignItem(Handle<SceneObject> object) : m_Object(std::move(object)) {
  m_View.Bind(*m_Object->GetComponent<ReferenceCollector>());
}

// Ends the scope of the goods cell shown before, then pops a new one into that same scope. The
// reward's three numbers are kept as well, because ShowEffect needs them later, when a claim is
// made.
void SignFormController::SignItem::SetRearwd(int rewardId, int num, int type) {
  Release();
  m_RewardId = rewardId;
  m_RewardNum = num;
  m_RewardType = type;
  // The day's goods show as what they are, a currency or a hero as well as an item.
  SlgBagPropNew::Param cell{.Num = num, .Id = rewardId, .GoodsType = static_cast<LootGoodsType>(type)};
  cell.ClilckAction = {this, [this](SlgBagPropNew&) { OnClickItem(); }};
  m_Reward = UIEntityBase::Pop<SlgBagPropNew>(
      m_WhileShown, cell, {this, [this](SlgBagPropNew& added) { added.SetParent(m_View.ItemParent.Object()); }});
  m_Object->SetActive(true);
}

// Keeps its own copy of the day and of the server's day number, so a later click is judged against
// the day that was drawn. Today and past days get different marks: an unsigned today shows as
// ready to sign, an unsigned past day as missed, and the latter only if AllowSign lets it be made
// up.
void SignFormController::SignItem::SetSign(const Msg::PbSign& sign) {
  m_Sign = sign;
  m_ServerDay = Welfare().Day;
  const bool isToday = sign.Day == m_ServerDay;
  const bool isPast = sign.Day < m_ServerDay;
  const bool canMakeUp = isPast && AllowSign(sign.Day, DateTime(Welfare().CreateTicks), TimeHelper::ClientDateTime());
  m_View.LabDay->SetText(Localize("ActivityTIP9", sign.Day));
  m_View.TodayBg.Object()->SetActive(isToday);
  m_View.Geted.Object()->SetActive(sign.Day <= m_ServerDay && sign.Received);
  m_View.CanSign.Object()->SetActive(isToday && !sign.Received);
  m_View.Omissive.Object()->SetActive(isPast && !sign.Received && canMakeUp);
  // The only days that cannot be made up are those before the captaincy began, and those were never missed.
  m_View.Timeout.Object()->SetActive(false);
}

// Runs on the server's confirmation and changes the cell in place, without a new SetSign. The copy
// in m_Sign has to be marked too, or the next click would offer the day again.
void SignFormController::SignItem::Signed() {
  if (m_Sign) m_Sign->Received = true;
  if (m_Sign && m_MakeUpPrice > 0) {
    // The exchange clears the price while reading it, so the message appears once for each
    // make-up. An ordinary signing leaves the price at 0 and shows no message.
    ErrorCodeManager::ShowMessage(Localize("SignMadeUp", m_Sign->Day, std::exchange(m_MakeUpPrice, 0)));
  }
  m_View.Geted.Object()->SetActive(true);
  m_View.Omissive.Object()->SetActive(false);
  m_View.CanSign.Object()->SetActive(false);
  if (const auto animator = m_View.GetedAni.Get<Animator>()) animator->Play();
}

void SignFormController::SignItem::ShowEffect() {
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddLoot(static_cast<LootGoodsType>(m_RewardType), m_RewardId, m_RewardNum,
                 ScreenPointOf(m_View.ItemParent.Object()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

// Lets go of the goods cell but keeps m_Sign, so the day is still known; Hide is the one that
// forgets it.
void SignFormController::SignItem::Release() {
  m_WhileShown.End();
  m_Reward = nullptr;
}

// With m_Sign empty, a late click, a late confirmation of the price dialog or a state change from
// the server passes this cell by.
void SignFormController::SignItem::Hide() {
  Release();
  m_Sign.reset();
  m_Object->SetActive(false);
}

// The order of the tests matters: signed and future days are turned away first, then today is
// signed without a question, so what is left is a missed day. That one needs AllowSign and the
// player's consent to the price.
void SignFormController::SignItem::OnClickItem() {
  if (!m_Sign) return;
  const Msg::PbSign& sign = *m_Sign;
  if (sign.Received) return ErrorCodeManager::ShowLocalizedMessage("ActivityTIP1");
  if (sign.Day > m_ServerDay) return ErrorCodeManager::ShowLocalizedMessage("ActivityTIP2");
  if (sign.Day == m_ServerDay) {
    DailyWelfareModel::NcSign(sign.Id);
    return ShowEffect();
  }
  // Asked again rather than remembered from SetSign, as the answer depends on the current date.
  if (!AllowSign(sign.Day, DateTime(Welfare().CreateTicks), TimeHelper::ClientDateTime())) {
    return ErrorCodeManager::ShowLocalizedMessage("ActivityTIP8");
  }
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("ActivityTIP3", Price()), Action(this, &SignItem::MakeUp)));
}

// Gives 0 when the cell has no day or the table has no row for it. Signed reads a price of 0 as no
// make-up waiting.
int SignFormController::SignItem::Price() const {
  const auto row = m_Sign ? TableMgr::GetDataRow<DRSign>(m_Sign->Id) : nullptr;
  return row ? row->SignPrice : 0;
}

// What the make-up took is told when the server has signed the day.
void SignFormController::SignItem::MakeUp() {
  // The dialog runs this after the click, and the calendar may have turned and hidden this cell in
  // between.
  if (!m_Sign) return;
  // Stored before the request goes out, so that it is in place when Signed looks for it.
  m_MakeUpPrice = Price();
  DailyWelfareModel::NcSignSupplement(m_Sign->Id);
  ShowEffect();
}

// ----- A box -----

SignFormController::BoxItem::BoxItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.Box->OnClick.Add(this, &BoxItem::Click);
}

// Keeps a pointer to the table row, not a copy, along with the progress that Click later compares.
// The glow is for a box that can be opened now: with a row asking for 7 days, progress 7 lights
// it, while 6 or an opened box does not.
void SignFormController::BoxItem::SetData(const DRSigntotle& row, int progress, bool received) {
  m_DrSigntotle = &row;
  m_Progress = progress;
  m_Received = received;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetCardIconAsset(row.MonthCardAdd));
  m_View.Lab->SetText(Localize("ActivityTIP10", row.DayNum));
  m_View.Icon->SetColor(received ? kOpenedBox : Color{1, 1, 1, 1});
  EffectState(!received && progress >= row.DayNum);
}

void SignFormController::BoxItem::EffectState(bool show) {
  m_View.ParticleSystem.Object()->SetActive(show);
  m_View.ParticleSystem1.Object()->SetActive(show);
  const auto animator = m_View.Icon.Get<Animator>();
  if (!animator) return;
  animator->SetEnabled(show);
  // An animation stopped halfway would leave the icon tilted, so it is set upright once the
  // animator can no longer turn it.
  if (!show) m_View.Icon->Object().SetLocalEulerAngles({0, 0, 0});
}

void SignFormController::BoxItem::SetLocalX(float x) {
  const Vector3 position = Object()->LocalPosition();
  Object()->SetLocalPosition({x, position.y, position.z});
}

// A box that is ready is claimed; one that is too early or already opened shows its contents
// instead.
void SignFormController::BoxItem::Click() {
  if (!m_DrSigntotle) return;
  const DRSigntotle& row = *m_DrSigntotle;
  if (m_Progress >= row.DayNum && !m_Received) {
    DailyWelfareModel::OpenSignBox(row.Id);
    return ShowEffect();
  }
  UIExtension::OpenUIForm(UIFormId::ShowRewards,
                          ShowRewardsParam(Localize("ActivityTIP7", row.DayNum), row.RewardType, row.RewardID));
}

// Reads the row without a check, so it relies on Click having tested it. All the goods fly from
// the box's own place.
void SignFormController::BoxItem::ShowEffect() {
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  const Vector2 source = ScreenPointOf(Object());
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(m_DrSigntotle->RewardType, m_DrSigntotle->RewardID)) {
    effect.AddLoot(loot, source);
  }
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

// ----- The form -----

void SignFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The view gives a grid's object, not its layout.
  m_Rewards = m_View.Rewards.Object()->GetComponent<GridLayout>();
  // The day in the template is the pattern for the copies and must not show among them. SetRearwd
  // turns each copy on when it has something to show.
  m_View.SignItem.Object()->SetActive(false);
  InitSignReward();
  m_BoxItems.Bind(m_View.BoxReward.Object(), m_View.Box.Object(), {this, &Self::FillBox});
}

// Fills the whole array once, which is why the other methods use its pointers without testing
// them. It needs m_Rewards, so it comes after that is set.
void SignFormController::InitSignReward() {
  for (auto& cell : m_SignItems) {
    const auto copy = m_View.SignItem.Object()->Clone();
    Utility::UI::AttachChild(m_Rewards->Object(), copy);
    cell = std::make_unique<SignItem>(copy);
  }
}

// Draws first and subscribes afterwards. The subscriptions hang on WhileOpen, which is why OnClose
// has no unsubscribing of its own.
void SignFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  ShowSignReward();
  ShowBoxReward();
  WhileOpen().Subscribe<DailyWelfareModel::EAWelfareStateChange>(this, &Self::OnWelfareStateChange);
  WhileOpen().Subscribe<DailyWelfareModel::EABoxUpdate>(this, &Self::ShowBoxReward);
  WhileOpen().Subscribe<DailyWelfareModel::EACalendarChange>(this, &Self::OnCalendarChange);
}

// The day has turned while the calendar is open: it shows the new day, and signs it as an opening would.
void SignFormController::OnCalendarChange() {
  ShowSignReward();
  ShowBoxReward();
}

// The goods cells and boxes are given up here, while the day cells themselves stay for the next
// opening.
void SignFormController::OnClose(const UserData& userData) {
  for (const auto& cell : m_SignItems) cell->Release();
  m_BoxItems.Clear();
  UGuiFormController::OnClose(userData);
}

void SignFormController::ShowSignReward() {
  const DailyWelfareModel& welfare = Welfare();
  // The server's list is cut to the cells there are. A list of 30 days uses indices 0 to 29 and
  // hides the cell at 30.
  const int count = std::min(CountOf(welfare.Signs), MaxNum);
  // A month shorter than the last, after the day has turned, leaves no day of the last one shown.
  for (int i = count; i < MaxNum; ++i) m_SignItems[i]->Hide();
  for (int i = 0; i < count; ++i) {
    const Msg::PbSign& sign = welfare.Signs[i];
    const auto row = TableMgr::GetDataRow<DRSign>(sign.Id);
    const auto loot = row ? LootUtil::GetLootGoodListStatic(row->RewardType, row->RewardID) : std::vector<LootResult>();
    // A day without a row or loot is passed over, so the first entry read below exists.
    if (loot.empty()) continue;
    SignItem& cell = *m_SignItems[i];
    cell.SetRearwd(loot[0].Id, loot[0].Num, loot[0].Type);
    cell.SetSign(sign);
    // This is where today signs itself. The cell keeps its unsigned look until the server's state
    // change reaches Signed.
    if (!sign.Received && sign.Day == welfare.Day) {
      DailyWelfareModel::NcSign(sign.Id);
      cell.ShowEffect();
    }
  }
  ScrollToToday();
}

void SignFormController::ScrollToToday() {
  // Without a fixed column count there is no row to work out, and the 0 makes ScrollOffset log it
  // and stay at the top.
  const int columns = m_Rewards->Fixed == GridLayout::Constraint::FixedColumnCount ? m_Rewards->FixedCount : 0;
  const auto grid = m_Rewards->Object().GetComponent<RectTransform>();
  const float cellHeight = m_Rewards->CellSizeAt(grid->Width()).y;
  const auto content = m_View.ScrollView->Content;
  const Vector2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x, ScrollOffset(Welfare().Day, columns, cellHeight)});
}

// Fills m_Boxes completely before Show, because FillBox looks its box up there by index. The bar
// shows signed days over all entries: 12 of 30 put it at 0.4.
void SignFormController::ShowBoxReward() {
  m_Boxes.clear();
  const DailyWelfareModel& welfare = Welfare();
  const int entries = CountOf(welfare.Signs);
  m_SignedDays = static_cast<int>(std::ranges::count_if(welfare.Signs, &Msg::PbSign::Received));
  m_View.LabSignCount->SetText(Localize("ActivityTIP6", m_SignedDays));
  // With no entries both the bar's fraction and BoxPlace would divide by zero, so the bar is
  // emptied and no boxes are shown.
  if (entries == 0) {
    Log::Warning("The calendar has no days.");
    m_View.Slider->SetValueWithoutNotify(0);
    m_BoxItems.Show(0);
    return;
  }
  m_View.Slider->SetValueWithoutNotify(static_cast<float>(m_SignedDays) / static_cast<float>(entries));
  const float width = m_View.Slider->Object().GetComponent<RectTransform>()->Width();
  for (const Msg::PbSignBox& box : welfare.SignBoxes) {
    const auto row = TableMgr::GetDataRow<DRSigntotle>(box.Id);
    // A box whose row is missing from the table is left out, so FillBox can use the row untested.
    if (row) m_Boxes.push_back({row, box.Received, BoxPlace(width, row->DayNum, entries)});
  }
  m_BoxItems.Show(CountOf(m_Boxes));
}

void SignFormController::FillBox(BoxItem& item, int index) {
  const ShownBox& box = m_Boxes.at(index);
  item.SetData(*box.Row, m_SignedDays, box.Received);
  item.SetLocalX(box.X);
}

void SignFormController::OnWelfareStateChange(const DailyWelfareModel::EAWelfareStateChange& change) {
  for (const auto& cell : m_SignItems) {
    // HasSign has to come first: an empty cell reports the id 0, which could otherwise match a
    // change carrying 0. Only the cell changes here; the bar and boxes are redrawn on their own
    // event.
    if (cell->HasSign() && cell->Id() == change.Id) return cell->Signed();
  }
}

}  // namespace velmora
