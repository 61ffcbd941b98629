/*
 * Steps through a list of draw rewards one at a time, moving an index on until the list runs out.
 * OnOpen copies the parameters, sets the buttons for the mode and shows the first reward;
 * ShowHeroInfo serves that first showing, the Next button and background clicks alike. For a hero
 * it starts the entry clip and fills the card, and AnimationFinish completes the reveal with
 * either the New badge or the fragments. Past the last reward, a multiple draw goes on to the
 * result screen, while a single or show-only one closes.
 */
#include "heroes/heroes/HeroGetFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/ViewHooks.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "heroes/heroes/HeroRevealCard.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/guide/GuideShared.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/LuckDrawContinue.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Draw.h"

namespace velmora {
namespace {

// The item that buys one more draw.
constexpr int kDrawTicket = 100025;
constexpr float kGuideStepSeconds = 2.5f;

}  // namespace

// Defaulted here and not in the header, where HeroRevealCard is only declared: the unique_ptr
// needs the full type to destroy it.
HeroGetFormController::HeroGetFormController() = default;
HeroGetFormController::~HeroGetFormController() = default;

HeroGetFormController::Parameters HeroGetFormController::Sample() {
  // Reads rows 0 and 1, so the hero table must hold at least two.
  const auto heroes = TableMgr::Rows<DRMainhero>();
  Parameters sample{.Results = {LuckDrawReward::FromHero(heroes[0].Id)}, .OnlyShow = false};
  sample.Results.push_back({true, {.ID = heroes[1].FragmentId, .Num = 10, .ItemType = LootGoodsType::SlgheroFragment}});
  sample.Results.push_back({false, {.ID = kDrawTicket, .Num = 3, .ItemType = LootGoodsType::Slgprop}});
  return sample;
}

void HeroGetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_GuideNodeMgr->AddNode("touch_HeroGet_confirm", m_View.BtnOk.Object());
  // Built after Bind because it works on the bound view. It gets FigureOrder as a delegate, not a
  // number, since the form's depth can change later.
  m_Card = std::make_unique<HeroRevealCard>(m_View, Delegate<int()>(this, &Self::FigureOrder));

  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    // The first hero to name a fragment keeps it. If heroes 1 and 2 both name fragment 50, the map
    // stays 50 -> 1 and the log reports hero 2 against hero 1.
    const auto [known, added] = m_FragmentToHero.try_emplace(hero.FragmentId, hero.Id);
    if (!added) Log::Error("DrMainhero {0} fragment  exits {1}", hero.Id, known->second);
  }

  // Handlers are added once per form; adding them in OnOpen would stack another set at each
  // opening, and one press would then skip rewards.
  m_View.Return_Btn->OnClick.Add(this, &Self::ReturnClick);
  m_View.BtnOk->OnClick.Add(this, &Self::ReturnClick);
  m_View.BtnNext->OnClick.Add(this, &Self::ShowNext);
  m_View.Bg->OnClick.Add(this, &Self::BgClick);
  m_View.BtnSkip->OnClick.Add(this, &Self::BtnSkipClick);
  m_View.BtnContinueCall->OnClick.Add(this, &Self::ConitnueCall);
  m_View.AnimationEvent->OnPlayFinishCallBack = Action(this, &Self::AnimationFinish);
}

void HeroGetFormController::OnRelease() {
  if (const auto cell = std::exchange(m_ItemCell, nullptr)) cell->Recycle();
  UGuiFormController::OnRelease();
}

void HeroGetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  UIExtension::CloseUIForm(UIFormId::LuckDrawShowtime);
  const auto param = OpenedWith<Param>(userData);
  if (!param) return Close();
  m_Param = *param;

  const int count = static_cast<int>(m_Param.Results.size());
  // Both branches set the same five elements, so nothing is left over when the form is opened
  // again in the other mode.
  if (m_Param.OnlyShow) {
    m_View.Once.Object()->SetActive(false);
    m_View.Ten.Object()->SetActive(false);
    m_View.Return_Btn.Object()->SetActive(false);
    // There is no summary of draws to skip to.
    m_View.BtnSkip.Object()->SetActive(false);
    m_View.BtnNext.Object()->SetActive(true);
  } else {
    // A single draw's reveal has nothing after it: "Done" and "Draw again" say what comes next.
    m_View.BtnNext.Object()->SetActive(count > 1);
    m_View.BtnSkip.Object()->SetActive(count > 1);
    m_View.Once.Object()->SetActive(count < 2);
    m_View.Ten.Object()->SetActive(count > 1);
    m_View.Return_Btn.Object()->SetActive(true);
    const auto tickets = static_cast<float>(ModelManager::Get<UserBagModel>().GetItemNumById(kDrawTicket));
    // Short of the one ticket, the stock reads red: the draw will ask for diamonds in its place.
    const ShownText stock(NumberFormatUtils::FormatNum2String(tickets));
    m_View.LabPropNum->SetText(
        Format(tickets < 1 ? "1/<color=#B2353B><b>{0}</b></color>"_markup : "1/{0}"_markup, stock.AsMarkup()));
  }
  m_View.New.Object()->SetActive(false);
  // The index survives from the previous opening, so it goes back to 0 before the first reward is
  // shown.
  m_ShowIndex = 0;
  ShowHeroInfo();
}

void HeroGetFormController::OnClose(const UserData& userData) {
  RecycleFigure();
  UGuiFormController::OnClose(userData);
}

void HeroGetFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  m_Card->Reorder();
}

void HeroGetFormController::RecycleFigure() { m_Card->RecycleFigure(); }

void HeroGetFormController::BgClick() {
  // In show-only mode a click anywhere on the background moves on; after a draw it does nothing,
  // so a stray click can't skip a reward.
  if (m_Param.OnlyShow) ShowHeroInfo();
}

void HeroGetFormController::BtnSkipClick() {
  // Copied before Close, so that the result screen's list doesn't depend on what closing does to
  // m_Param.
  const std::vector<LuckDrawReward> results = m_Param.Results;
  Close();
  UIExtension::OpenUIForm(UIFormId::LuckDrawResult, results);
}

void HeroGetFormController::ConitnueCall() {
  Close();
  EALuckDrawContinue::Fire({.Num = 1});
}

void HeroGetFormController::Play(const char* clip) {
  if (!m_View.HeroGetAnimation.Get<Animator>()->Play(clip)) Log::Error("HeroGet has no clip {0}", clip);
}

void HeroGetFormController::ShowHeroInfo() {
  const int count = static_cast<int>(m_Param.Results.size());
  // m_ShowIndex is the next reward to show. With three draws, opening shows 0 and leaves 1, two
  // presses show 1 and 2 and leave 3, and the third press lands here and opens the result screen.
  // An empty list gets here straight from OnOpen and closes.
  if (m_ShowIndex >= count) {
    if (count < 2 || m_Param.OnlyShow) return Close();
    return BtnSkipClick();
  }
  const LuckDrawReward& reward = m_Param.Results[m_ShowIndex++];
  const UserBagModel::Item& item = reward.Item;
  if (!reward.IsHero) {
    LoadSlgProp(item.ID, item.Num);
    m_View.Hero.Object()->SetActive(false);
    m_View.FragmentInfo.Object()->SetActive(true);
    return;
  }

  int heroId = 0;
  // Cleared for each hero reward, because AnimationFinish reads it later and would otherwise see
  // the previous reward's value.
  m_IsNewHero = false;
  if (item.ItemType == LootGoodsType::Slghero) {
    heroId = item.ID;
    m_IsNewHero = true;
  } else if (item.ItemType == LootGoodsType::SlgheroFragment) {
    if (const auto hero = m_FragmentToHero.find(item.ID); hero != m_FragmentToHero.end()) {
      heroId = hero->second;
    } else {
      Log::Error("fragment {0} connot found hero", item.ID);
    }
  }
  m_View.New.Object()->SetActive(false);
  m_Hero = TableMgr::FindDataRow<DRMainhero>(heroId);
  // A reward that names no hero shows nothing rather than the one before.
  m_View.Hero.Object()->SetActive(static_cast<bool>(m_Hero));
  m_View.FragmentInfo.Object()->SetActive(false);
  if (!m_Hero) return;
  // m_Hero and m_IsNewHero must be set before the clip starts, since AnimationFinish picks the
  // second half of the reveal from them.
  Play("HeroGet_in");
  m_Card->Show(*m_Hero);
}

void HeroGetFormController::AnimationFinish() {
  if (!m_Hero) return;
  if (m_IsNewHero) {
    Play("New_in");
    m_View.New.Object()->SetActive(true);
    return;
  }
  // A hero that came as fragments: both the item and the number are taken from the hero's row, not
  // from the reward's Num.
  LoadSlgProp(m_Hero->FragmentId, m_Hero->FragmentCount);
  Play("HeroCardSuipian");
  m_View.FragmentInfo.Object()->SetActive(true);
}

void HeroGetFormController::LoadSlgProp(int itemId, int64_t count) {
  // The item is named under its icon: a reward shown as a bare picture leaves a new player guessing what it is.
  if (!m_ItemCell) {
    m_ItemCell = UIEntityBase::Pop<SlgBagPropNew>(
        SlgBagPropNew::Param{.Id = itemId, .isShowName = true},
        {this, [this](SlgBagPropNew& cell) { cell.SetParent(m_View.FragmentCell.Object()); }});
  } else {
    m_ItemCell->SetSlgPropBaseInfo(itemId, true, false);
  }
  m_View.FragmentNum->SetText(Localize("LuckDrawCard09", count));
}

void HeroGetFormController::OnGuideEnter(const std::string& evt) {
  if (evt != "enter_Hero_get_ostrevaled") return;
  // Lets the reveal stay on screen for 2.5 seconds before the guide step counts as finished; the
  // task is scoped to this opening.
  GameCore::Timer().AddTask(WhileOpen(), kGuideStepSeconds, false, Action(this, [] { EAStepFinish::Fire(); }));
}

void HeroGetFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroGet_confirm" || evt == "touch_HeroGet_deter") Close();
}

}  // namespace velmora
