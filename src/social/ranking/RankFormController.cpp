/*
 * Drives a ranking window that shows one tab at a time, with a podium, a scrolled list and a
 * pinned own row, all filled from RankModel. SelectTab either shows what the model already holds
 * or sends a request, whose outcome comes back through OnRefocus with a list or through OnNoData
 * without one. Both compare the type they are given with curShowType and drop an answer for
 * another tab. ShowRanking copies the model's rows into curShowRankList, which FillRow reads by
 * index as the list asks for cells.
 */
#include "social/ranking/RankFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "core/world/events/WorldEvents.h"
#include "engine/text/Shown.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "social/ranking/RankPopFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Ranking.h"

namespace velmora {
namespace {

using Self = RankFormController;
using Type = RankModel::Type;

// The podium's title of each ranking type, in their order.
constexpr std::array<const char*, Self::kTypeCount> kTopTitles{"Rank_Tip1", "Rank_Tip11", "Rank_Tip6", "Rank_Tip12",
                                                               "Rank_Tip7", "Rank_Tip8",  "Rank_Tip9"};
constexpr const char* kNoValue = "--";
constexpr const char* kNoLeague = "treasure22";

// The enum's values serve as indexes into m_Tabs, m_ValueTitles and m_TopTitles, so a new or moved
// type needs the same change in those arrays and in kTypeCount.
int IndexOf(Type type) { return static_cast<int>(type); }

// A captain's row is matched by user and an alliance's by league, so on a captains' tab the row of
// a fellow member does not count as the player's own.
bool IsOwn(const RankItemParame& row, const RankModel& model) {
  return row.IsPersonal ? row.UserId == model.SelfUserId() : row.LeagueId == model.SelfLeagueId();
}

// The list's rows and the pinned own row are copies of one row, with the same keys.
using RowView = RankView::RankItemView;

RowView RowOf(ReferenceCollector& row) {
  RowView view;
  view.Bind(row);
  return view;
}

// Order 2 lights the second medal alone, order 7 hides the three medals and writes "7", and an
// order below 1 shows the unranked mark in place of all this.
void ShowPlace(const RowView& row, int order) {
  row.RankBg.Object()->SetActive(order >= 1);
  row.NoRank.Object()->SetActive(order < 1);
  if (order < 1) return;
  const std::array medals{row.First.Object(), row.Second.Object(), row.Third.Object()};
  for (int place = 1; place <= 3; ++place) medals[place - 1]->SetActive(order == place);
  row.ValueRank.Object()->SetActive(order > 3);
  if (order > 3) row.ValueRank->SetText(std::to_string(order));
}

}  // namespace

// Must run before SetData, which does not set every element in every case. A cell that last showed
// a captain without an alliance has NoLeague on and LeagueName off, and the alliance branches of
// SetData touch neither, so without this step an alliance drawn there would lack its second
// column.
void Self::RankInfoItem::Reset(ReferenceCollector& collector) {
  const RowView row = RowOf(collector);
  for (const Handle<SceneObject>& hidden :
       {row.NoLeague.Object(), row.First.Object(), row.Second.Object(), row.Third.Object(), row.NoRank.Object()})
    hidden->SetActive(false);
  row.RankBg.Object()->SetActive(true);
  row.LeagueName.Object()->SetActive(true);
}

std::optional<Self::RankInfoItem::Target> Self::RankInfoItem::SetData(ReferenceCollector& collector,
                                                                      const RankItemParame& data, bool isSelfRow,
                                                                      const RankModel& model) {
  // OnInit hides the pinned row, and this is what turns it on with its first data.
  collector.Object().SetActive(true);
  const RowView row = RowOf(collector);
  const Handle<CaptainText> first = row.UserName;
  const Handle<CommonText> second = row.LeagueName;
  const Handle<CommonText> value = row.DataValue;
  // An alliance row without a league id replaces this with the placeholder further down.
  value->SetText(std::to_string(data.Weight));
  if (data.IsPersonal) {
    first->SetName(Captains::Instance().Passing(data.UserId, data.UserName));
    second->SetText(Shown(data.LeagueShortName));
    row.NoLeague.Object()->SetActive(data.LeagueId <= 0);
    second->Object().SetActive(data.LeagueId > 0);
  } else if (data.LeagueId <= 0) {
    // FillSelfRow creates such a row, with LeagueId -1, for the alliance tab when the model has no
    // own entry for it.
    first->SetWithoutName(Format("{0}"_markup, kNoValue));
    second->SetText(Localize(kNoLeague));
    value->SetText(kNoValue);
  } else {
    first->SetWithoutName(Shown(data.LeagueShortName));
    // An alliance with 12 members out of 50 places reads "12/50".
    second->SetText(Format("{0}/{1}", data.MemberCount, data.MaxCount));
  }
  ShowPlace(row, data.Order);

  Target target{data.IsPersonal, data.UserId, data.UserName, data.LeagueId};
  // The pinned row leaves before the backgrounds are touched; FillSelfRow sets them itself.
  if (isSelfRow) return std::nullopt;
  // All three start from a fixed state, as the cell may have shown any other row before. The
  // player's own place ends with BgSelf and BgTrans on, place 5 with BgJishu and BgTrans, and
  // place 6 with none of them.
  row.BgJishu.Object()->SetActive(false);
  row.BgSelf.Object()->SetActive(false);
  row.BgTrans.Object()->SetActive(true);
  if (IsOwn(data, model)) {
    row.BgSelf.Object()->SetActive(true);
    return std::nullopt;
  }
  // Odd places lie on a darker band, even ones on none.
  if (data.Order % 2 != 0) {
    row.BgJishu.Object()->SetActive(true);
  } else {
    row.BgTrans.Object()->SetActive(false);
  }
  return target;
}

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Model = &ModelManager::Get<RankModel>();
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  // The tabs and their value titles, in the order of the ranking types.
  m_Tabs = {m_View.BattleBtn, m_View.TechBtn,    m_View.CollectionBtn, m_View.WinBtn,
            m_View.TradeBtn,  m_View.MonsterBtn, m_View.LeagueBtn};
  m_ValueTitles = {m_View.Title4Battle.Object(),   m_View.Title4Tech.Object(),  m_View.Title4Collection.Object(),
                   m_View.Title4Win.Object(),      m_View.Title4Trade.Object(), m_View.Title4Monster.Object(),
                   m_View.Title4LeagFight.Object()};
  for (int index = 0; index < kTypeCount; ++index) {
    const Type type{index};
    // The type is captured by value, so each tab keeps its own after the loop has moved on.
    m_Tabs[index]->AddTabClickEvent({this, [this, type](CommonTab&, const PointerEventData&) { OnTabClick(type); }});
    m_TopTitles[index] = Localize(kTopTitles[index]);
  }
  m_List.Bind(m_View.ScrollView.Object(), {this, &Self::FillRow});
  // The own row is filled as the list's rows are, through its collector.
  myRankItem = m_View.MyRankItem.Object()->GetComponent<ReferenceCollector>();
  // Kept out of sight until FillSelfRow has something to put in it.
  myRankItem->Object().SetActive(false);
  m_View.NoData.Object()->SetActive(false);
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<RankModel::ERankNoData>(this, &Self::OnNoData);
  WhileOpen().Subscribe<HotFixNetworkHelper::EAAnswerSkipped>(this, &Self::OnAnswerSkipped);
  WhileOpen().Subscribe<WorldEvents::EALeagueChange>(this, [](const WorldEvents::EALeagueChange& change) {
    if (!change.IsLeave) League::OnNcLeagueInfo();
  });
  // The own alliance's place is worked out again only once the alliance ranking has been loaded;
  // before that there is no list to find it in.
  WhileOpen().Subscribe<WorldEvents::EALeagueRefreshInfo>(this, [this](const auto&) {
    if (m_Model->IsRankInit(Type::League)) m_Model->RefreshSelfLeagueOrder();
  });
  // Set before the tab is turned on: should that raise a tab click, OnTabClick finds the type
  // already shown and returns, and SelectTab runs just once, from the call below.
  curShowType = Type::BattlePower;
  m_Model->RefreshSelfData(-1);
  m_View.Tab->TurnTabOn(m_Tabs[IndexOf(Type::BattlePower)]);
  SelectTab(Type::BattlePower);
}

void Self::OnClose(const UserData& userData) {
  SetTabStates(Type::BattlePower);
  // SetTabStates has just turned the battle title on, so this has to come after it to leave all
  // the value titles hidden.
  for (const auto& title : m_ValueTitles) title->SetActive(false);
  // The list is emptied before its rows are, so that no cell is left pointing at an index that
  // curShowRankList no longer has.
  m_List.Clear();
  curShowRankList.clear();
  UGuiFormController::OnClose(userData);
}

void Self::OnRefocus(const UserData& userData) {
  UGuiFormController::OnRefocus(userData);
  const auto type = OpenedWith<Type>(userData);
  if (!type) return Log::Error("The ranking window was refocused without a ranking type.");
  // The player may have moved on to another tab while this one was being asked for: keep it for later.
  if (*type != curShowType) return;
  ShowRanking(*type);
}

// A tap on the shown tab neither reloads it nor asks a second time for a ranking still on its way.
void Self::OnTabClick(Type type) {
  if (type == curShowType) return;
  SelectTab(type);
}

void Self::SelectTab(Type type) {
  // Hidden until this tab has its own data, or the rows of the tab before would stand under the
  // new titles while the request runs. ShowRanking turns it on again.
  m_View.Content.Object()->SetActive(false);
  // Has to be set before the request, because OnRefocus and OnNoData accept an answer only for
  // this type.
  curShowType = type;
  // Data already held is shown at once, unless the model allows a new request for it; a type never
  // loaded is always requested.
  if (m_Model->IsRankInit(type) && !m_Model->CanRequestRank(type)) {
    ShowRanking(type);
  } else {
    RankModel::OnNcGetRankData(type);
  }
  SetTabStates(type);
}

void Self::SetTabStates(Type type) {
  for (int index = 0; index < kTypeCount; ++index) m_ValueTitles[index]->SetActive(index == IndexOf(type));
  const bool league = type == Type::League;
  m_View.Title2League.Object()->SetActive(league);
  m_View.Title3Member.Object()->SetActive(league);
  m_View.Title2User.Object()->SetActive(!league);
  m_View.Title3League.Object()->SetActive(!league);
}

void Self::ShowRanking(Type type) {
  // The own row goes first: it creates or refreshes the entry in m_SelfDataDic that FillTop reads
  // for a player on the podium.
  FillSelfRow(type);
  FillTop(type);
  const auto rows = FindValue(m_Model->m_AllDataDic, type);
  // A type without a list in the model gives an empty one here, so the rows of the tab before do
  // not linger.
  curShowRankList = rows ? *rows : std::vector<RankItemParame>();
  m_List.Show(CountOf(curShowRankList));
  // Each ranking opens at first place, however far the tab before was scrolled.
  m_List.MoveToIndex(0);
  m_View.NoData.Object()->SetActive(false);
  m_View.Content.Object()->SetActive(true);
}

void Self::FillSelfRow(Type type) {
  RankInfoItem::Reset(*myRankItem);
  // Without an entry of his own the player still gets a row: his name, no alliance and the
  // unlisted order. It is stored in the model's map, so later readers of m_SelfDataDic find it
  // too.
  if (!m_Model->m_SelfDataDic.contains(type)) {
    m_Model->m_SelfDataDic[type] = RankItemParame{.Type = type,
                                                  .IsPersonal = type != Type::League,
                                                  .UserId = ModelManager::Get<UserInfo>().UserId,
                                                  .UserName = ForeignText(ModelManager::Get<UserInfo>().UserName),
                                                  .LeagueId = -1,
                                                  .LeagueShortName = ForeignText(kNoValue),
                                                  .Order = RankModel::kNotListed};
  }
  if (m_Model->IsRankInit(type)) m_Model->RefreshSelfData(IndexOf(type));
  // at() relies on the entry that the block above adds when it is missing.
  RankInfoItem::SetData(*myRankItem, m_Model->m_SelfDataDic.at(type), true, *m_Model);
  // The pinned row is the player's own and is never tapped.
  const auto& own = m_View.MyRankItem.Keys;
  // SetData returns before the backgrounds for this row, so its look is fixed here, whatever the
  // place.
  own.BgSelf.Object()->SetActive(true);
  own.BgJishu.Object()->SetActive(false);
  own.BgTrans.Object()->SetActive(false);
}

void Self::FillTop(Type type) {
  const auto rows = FindValue(m_Model->m_AllDataDic, type);
  const bool league = type == Type::League;
  // The three places are alike, each its own view.
  const auto fill = [&](const auto& top, int place) {
    // These dashes stay for a place that has no row: a ranking of two captains shows "--" for
    // name, alliance and value on the third place.
    Markup first = Format("{0}"_markup, kNoValue);
    Markup second = Format("{0}"_markup, kNoValue);
    std::string value = kNoValue;
    if (rows && place < CountOf(*rows)) {
      const RankItemParame* row = &(*rows)[place];
      // The player's own figures are taken from m_SelfDataDic, so that the podium and the pinned
      // row show the same numbers.
      if (IsOwn(*row, *m_Model)) {
        if (const auto own = FindValue(m_Model->m_SelfDataDic, type)) row = &*own;
      }
      first = league ? Shown(row->LeagueShortName) : Shown(Captains::Instance().Passing(row->UserId, row->UserName));
      // An alliance has no second line on the podium, while a captain without an alliance gets the
      // text that says so.
      second = league ? Markup() : (row->LeagueShortName.Empty() ? Localize(kNoLeague) : Shown(row->LeagueShortName));
      value = std::to_string(row->Weight);
    }
    top.UNameTop.Object()->SetActive(true);
    top.UNameTop->SetWithoutName(first);
    top.LNameTop->SetText(second);
    top.ValueTop->SetText(value);
    top.Titile->SetText(m_TopTitles[IndexOf(type)] + ":");
  };
  for (int i = 0; i < std::ssize(m_View.Top); ++i) fill(m_View.Top[i].Keys, i);
}

void Self::FillRow(ListCell& cell, int index) {
  ReferenceCollector& row = cell.RC();
  RankInfoItem::Reset(row);
  // Places count from 1 and cells from 0, so a player in place 5 is met at index 4. That cell
  // prefers the entry in m_SelfDataDic to the copied list, to agree with the pinned row.
  const bool atOwnPlace = m_Model->GetMyOrder(curShowType) == index + 1;
  const auto own = FindValue(m_Model->m_SelfDataDic, curShowType);
  if (!atOwnPlace && index >= CountOf(curShowRankList)) {
    return Log::Error("Error In RankFormController ReloadItem, load rankItem is null, CurShowType: {0},Index :{1}",
                      curShowType, index);
  }
  const RankItemParame& data = atOwnPlace && own ? *own : curShowRankList[index];
  const auto target = RankInfoItem::SetData(row, data, false, *m_Model);
  // The player's own row stays untappable; it keeps the button's look all the same.
  if (!target) return;
  // The target is copied into the lambda, since `data` may refer to curShowRankList, which the
  // next ShowRanking replaces. Tying the listener to WhileShown keeps a cell that is filled again
  // from opening the card of the row it showed before.
  cell.WhileShown().Listen(row.Object().GetComponent<CommonButton>()->OnClick, this, [target = *target] {
    UIExtension::OpenUIForm(UIFormId::RankPop,
                            RankPopParam(target.IsPersonal, target.UserId, target.UserName, target.LeagueId));
  });
}

// A ranking too long to take would leave the tab blank without a word.
void Self::OnAnswerSkipped(const HotFixNetworkHelper::EAAnswerSkipped& skipped) {
  // Captains' and alliance rankings arrive as two different messages; an answer of any other kind
  // is left alone.
  const bool isRanking = skipped.MessageId == Msg::NsRankingListInfoPersonal::kId ||
                         skipped.MessageId == Msg::NsRankingListInfoLeague::kId;
  if (isRanking) HotfixMain::NetHelper().TellSkipped(skipped.Length, {this, &Self::Close});
}

void Self::OnNoData(const RankModel::ERankNoData& event) {
  // Like a late list, a late "nothing" for another tab must not blank the one shown.
  if (event.RankType != curShowType) return;
  m_View.Content.Object()->SetActive(false);
  m_View.NoData.Object()->SetActive(true);
  // The own row and the podium are filled even so, or they would keep the values of the tab
  // before. With no rows in the model, FillTop writes dashes on all three places.
  FillSelfRow(event.RankType);
  FillTop(event.RankType);
}

}  // namespace velmora
