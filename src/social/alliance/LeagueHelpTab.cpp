/*
 * Shows the alliance's calls for help, the player's own apart from other members', and sends help
 * for one call or for all at once. OnInit binds two row lists that read m_OtherCalls and m_MyCalls
 * by index, so OnLeagueHelpList refills those vectors from the League model before it shows the
 * rows. The same pass gathers m_NotHelped, which decides whether the button for all is live and
 * what a tap on it sends. The event subscriptions last from OnShow to OnHide.
 */
#include "social/alliance/LeagueHelpTab.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/College.h"
#include "messages/LeagueServices.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/account/Profile.h"

namespace velmora {
namespace {

// The row of DRSlgcurrency whose icon the flying coins carry.
constexpr int kLeagueCoin = 7;

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

// Both a row's own button and the list behind the help-all button go by this test, so the two
// agree on which calls are still open to the player.
bool HelpedByPlayer(const League::LeagueHelpItem& request) { return Contains(request.Helped, PlayerId()); }

// The research that the call is for; a call for one that the tables do not know shows no name.
std::string ResearchNameOf(int researchId) {
  const auto row = TableMgr::FindDataRow<DRResearchtree>(researchId);
  if (!row) {
    Log::Error("A call for help names no research: {0}", researchId);
    return "";
  }
  return row->ResearchName.GetString();
}

// The bounty limit at the alliance's present level. A level without a row gives 0, which leaves no
// room for coins in CoinFlights.
int HelpCap() {
  const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(ModelManager::Get<League>().Level);
  return level ? level->LimitHelp : 0;
}

// A call is named to the server by these three fields together. BuildQueue is also the id that the
// rows look up as a research.
Msg::PbLeagueHelp HelpFor(const League::LeagueHelpItem& request) {
  return Msg::PbLeagueHelp({.Uid = request.Uid, .IsBuild = request.IsBuild, .BuildQueue = request.BuildQueue});
}

}  // namespace

// The rows.

void HelpMyItem::SetData(const League::LeagueHelpItem& request) {
  m_View.LabProgress->SetText(Format("{0}/{1}", request.HelpCount, request.HelpMaxNum));
  // Set without notifying, since the bar only displays a value and nobody has dragged it.
  m_View.Progress->SetValueWithoutNotify(LeagueHelpTab::Progress(request.HelpCount, request.HelpMaxNum));
  m_View.LabDes->SetText(ResearchNameOf(request.BuildQueue));
}

HelpOtherItem::HelpOtherItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.BtnHelp->OnClick.Add(this, &HelpOtherItem::BtnHelpClick);
  m_View.HelpItem->OnClick.Add(this, &HelpOtherItem::Click);
}

void HelpOtherItem::SetData(const League::LeagueHelpItem& request) {
  // The row keeps its own copy, because its buttons are wired in the constructor and act on
  // whatever call the row shows at the time of the tap. SetData must therefore run before a tap
  // can be served.
  Request = request;
  m_View.BtnHelp->SetEnable(!HelpedByPlayer(request));
  m_View.LabName->SetText(Shown(request.UserName));
  m_View.LabProgress->SetText(Format("{0}/{1}", request.HelpCount, request.HelpMaxNum));
  m_View.ProgressBar->SetValueWithoutNotify(LeagueHelpTab::Progress(request.HelpCount, request.HelpMaxNum));
  m_View.LabDes->SetText(ResearchNameOf(request.BuildQueue));
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(request.UserIcon)) {
    Utility::SetSprite(m_View.HeadIcon, AssetUtility::GetSlgLordHeadAsset(head->Picture));
  } else {
    Log::Error("dRLordhead == null userInfo.UserIcon = {0}", request.UserIcon);
  }
}

void HelpOtherItem::BtnHelpClick() {
  // A full call, say 10 of 10, gets a message and no request. The count is the one the row was
  // last filled with.
  if (Request->HelpCount >= Request->HelpMaxNum) return ErrorCodeManager::ShowLocalizedMessage("UnionHelpTips4");
  League::NcLeagueHelpMember({HelpFor(*Request)});
}

void HelpOtherItem::Click() { UIExtension::OpenUIForm(UIFormId::UserInfo, Request->Uid); }

// The page.

LeagueHelpTab::LeagueHelpTab(Handle<SceneObject> parent) : TabBase("LeagueHelpTab", std::move(parent), 3) {}
LeagueHelpTab::~LeagueHelpTab() = default;

// Counts whole helps' worth of coins, not single coins. With 10 coins a help, a cap of 100, a
// bounty of 75 and 4 helps, min(25, 40) / 10 gives 2 flights. A bounty above the cap can make the
// result negative, so callers must test for less than 1.
int LeagueHelpTab::CoinFlights(int coinsPerHelp, int cap, int bounty, int helps) {
  if (coinsPerHelp <= 0) {
    Log::Error("A help earns {0} alliance coins", coinsPerHelp);
    return 0;
  }
  return std::min(cap - bounty, coinsPerHelp * helps) / coinsPerHelp;
}

float LeagueHelpTab::Progress(int helpCount, int helpMaxNum) {
  // The casts keep the fraction: 3 of 10 gives 0.3, where integers would give 0.
  return helpMaxNum > 0 ? static_cast<float>(helpCount) / static_cast<float>(helpMaxNum) : 0;
}

void LeagueHelpTab::OnInit() {
  m_View.Bind(RC());
  // The fillers use at(), so an index beyond the vector throws instead of reading stray memory.
  // The vectors must match the count last given to Show.
  m_OtherRows.Bind(m_View.HelpGrid, m_View.HelpItem,
                   {this, [this](HelpOtherItem& row, int index) { row.SetData(m_OtherCalls.at(index)); }});
  m_MyRows.Bind(m_View.MyHelpGroup, m_View.MyHelpItem,
                {this, [this](HelpMyItem& row, int index) { row.SetData(m_MyCalls.at(index)); }});
  m_View.BtnHelpAll->OnClick.Add(this, &LeagueHelpTab::BtnHelpAllClick);
}

void LeagueHelpTab::OnShow() {
  // Subscribed before the list is asked for, so that its answer finds a listener.
  m_WhileShown.Subscribe<WorldEvents::EALeagueHelpList>(this, [this](const auto&) { OnLeagueHelpList(); });
  m_WhileShown.Subscribe<WorldEvents::EALeagueBountyChange>(this, [this](const auto&) { OnBountyChange(); });
  League::NcLeagueHelpList();
  m_View.HelpTime->SetText(Localize(
      "LeagueCreateTab_27_1", CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtLeagueHelpReduceTime)));
  // The bounty as it stands, so that the page never opens on an empty count.
  OnBountyChange();
  // Draws the list the model already holds; the event draws it again when a newer one arrives.
  OnLeagueHelpList();
}

void LeagueHelpTab::OnHide() {
  ClearHelpGrid();
  m_WhileShown.End();
}

void LeagueHelpTab::OnBountyChange() {
  m_View.LabMoney->SetText(Format("{0}/{1}", ModelManager::Get<League>().Bounty, HelpCap()));
}

void LeagueHelpTab::ClearHelpGrid() {
  m_OtherRows.Clear();
  m_MyRows.Clear();
}

void LeagueHelpTab::OnLeagueHelpList() {
  // All three lists are rebuilt from nothing, so a repeated event cannot add a call twice.
  m_OtherCalls.clear();
  m_MyCalls.clear();
  m_NotHelped.clear();
  for (const League::LeagueHelpItem& request : ModelManager::Get<League>().HelpList) {
    if (request.Uid == PlayerId()) {
      // The player's own calls stop here and never reach m_NotHelped, so help for all leaves them
      // out.
      m_MyCalls.push_back(request);
      continue;
    }
    m_OtherCalls.push_back(request);
    if (!HelpedByPlayer(request)) m_NotHelped.push_back(request);
  }
  // Shown only after the loop, as the row fillers read the vectors by index.
  m_OtherRows.Show(static_cast<int>(m_OtherCalls.size()));
  m_MyRows.Show(static_cast<int>(m_MyCalls.size()));
  m_View.MyHelpGroup->SetActive(!m_MyCalls.empty());
  m_View.NoHelp->SetActive(m_OtherCalls.empty());
  // Greyed while there is nobody left to help, as each row's own button is.
  m_View.BtnHelpAll->SetEnable(!m_NotHelped.empty());
}

void LeagueHelpTab::BtnHelpAllClick() {
  // The list may be empty by the time of a tap; then no request goes out and no coins fly.
  if (m_NotHelped.empty()) return;
  Msg::NcLeagueHelpMember help;
  // Calls that are full already go too.
  for (const League::LeagueHelpItem& request : m_NotHelped) help.HelpList.push_back(HelpFor(request));
  // Only the message's list is moved away. m_NotHelped stays whole, and its size is still needed
  // for the coins below.
  League::NcLeagueHelpMember(std::move(help.HelpList));

  const auto coin = TableMgr::FindDataRow<DRSlgcurrency>(kLeagueCoin);
  // The help has been sent by now, so a missing currency row costs only the effect.
  if (!coin) return;
  const int flights = CoinFlights(GetIntConst(TableConst::UnionHelpCoins), HelpCap(),
                                  ModelManager::Get<League>().Bounty, static_cast<int>(m_NotHelped.size()));
  // Covers both a bounty at its cap, which gives 0, and one beyond it, which may give less.
  if (flights < 1) return;
  ItemEffectParameters effects = ItemGetEffectHelper::CreateEffectParameters();
  const Vector2 from = Utility::UI::RectTransform2ScreenP(m_View.BtnHelpAll.Get<RectTransform>());
  const Vector2 to = Utility::UI::RectTransform2ScreenP(m_View.moneyIcon.Get<RectTransform>());
  // Each flight stands for one help's worth of coins and runs from the button to the bounty's
  // icon.
  for (int i = 0; i < flights; ++i) {
    ItemEffectVO flight{.m_EffectType = ItemEffectType::ET_ValueData,
                        .m_EffectImagePath = AssetUtility::GetCardIconAsset(coin->Icon),
                        .m_Num = 1,
                        .m_SrcScreenPos = from};
    flight.SetCustomizeTarget(to);
    effects.ItemEffectList.push_back(std::move(flight));
  }
  ItemGetEffectHelper::ShowEffect(std::move(effects));
}

}  // namespace velmora
