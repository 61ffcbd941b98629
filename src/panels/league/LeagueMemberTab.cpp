/*
 * Shows an alliance's members in one foldable group per rank and builds their rows in batches.
 * OnShow asks for the groups and the member list; once every rank has its group, RefleshUI sorts
 * the members by rank, SetMembers updates each group, and BuildRows asks for missing rows. Groups
 * and rows arrive through callbacks, which allow for changes made meanwhile. In a group, m_All
 * holds the records, the last one standing at the top, Members the rows that are ready, m_Loading
 * the ids awaited, and m_Built how many records from the top count as built.
 */
#include "panels/league/LeagueMemberTab.h"

#include <algorithm>
#include <unordered_map>

#include "base/Log.h"
#include "base/LookAlike.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionclassright.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/ServerTime.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "panels/lords/AdmiralIcon.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

const League& OwnLeague() { return ModelManager::Get<League>(); }

// The member rows are built this many at a time, the first of them more than the page shows.
constexpr size_t kRowsAtOnce = 20;
// How near the end of the rows built, in the scroll view's normalized position, the next are built.
constexpr float kNearTheEnd = 0.15f;

}  // namespace

// The member row.

void LeagueMember::Param::Setup(const League::LeagueMember& member) {
  Uid = member.Uid;
  Name = member.Name;
  BattlePower = member.BattlePower;
  Authority = static_cast<int>(member.Authority);
  Icon = member.Icon;
  Online = member.Online;
  Remark = member.Remark;
  Pos = member.Pos;
  IsReinforeRoomOpen = member.IsReinforeRoomOpen;
  OfflineTick = member.OfflineTick;
  // Kept in the record although GetFullName asks the directory anew: ShowsAs compares it, so a row
  // is redrawn when another name starts or stops resembling this one.
  LooksAlike = LooksLikeAnother(Uid, Name);
}

// Compares what Show draws. Pos and IsReinforeRoomOpen aren't drawn, so a change in them alone
// redraws nothing, though Refresh still stores it.
bool LeagueMember::Param::ShowsAs(const Param& other) const {
  return Uid == other.Uid && Name == other.Name && LooksAlike == other.LooksAlike && Remark == other.Remark &&
         BattlePower == other.BattlePower && Authority == other.Authority && Icon == other.Icon &&
         Online == other.Online && OfflineTick == other.OfflineTick;
}

Markup LeagueMember::Param::GetFullName() const {
  const Markup name = Shown(Captains::Instance().Passing(Uid, Name));
  if (Remark.IsBlank()) return name;
  return Format("{0}<color=#1D6492>-{1}</color>"_markup, name, Remark);
}

// A member renamed "Marlоw" with a Cyrillic "о" would stand beside the president Marlow as if he were him: both are
// told by their ids, wherever a list shows them. The captains' directory knows the members, the applicants and the
// player, and tells by a look-up of the name's key, whatever the length of the list.
bool LeagueMember::LooksLikeAnother(int64_t uid, const ForeignText& name) {
  return Captains::Instance().Passing(uid, name).Shows() == CaptainName::Look::NameWithId;
}

void LeagueMember::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_Timer = m_View.Timer.Get<CommonTimer>();
  m_View.Btn[1]->Object().SetActive(false);
}

void LeagueMember::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = SetupWith<Param>(userData);
  m_HasParam = static_cast<bool>(param);
  if (!param) return;
  m_Param = *param;
  Show();
}

void LeagueMember::Setup(const Param& param) {
  ClearIcon();
  m_Param = param;
  m_HasParam = true;
  Show();
}

void LeagueMember::Refresh(const Param& param) {
  const bool same = m_HasParam && m_Param.ShowsAs(param);
  m_Param = param;
  m_HasParam = true;
  if (same) return;
  ClearIcon();
  Show();
}

// Gives 0 when no time is set, and also when the time lies ahead of now, as clocks that differ can
// make it.
int LeagueMember::SecondsGone(int64_t offlineTick, int64_t now) {
  const int64_t since = WholeSecondsBetween(offlineTick, now);
  return offlineTick == 0 || since < 0 ? 0 : ClampSecondsToInt(since);
}

bool LeagueMember::IsPresident() const {
  return m_HasParam && m_Param.Authority == static_cast<int>(ELeagueClass::LC_President);
}

void LeagueMember::Show() {
  m_View.Name->SetText(m_Param.GetFullName());
  m_View.BattlePowerText->SetText(std::to_string(m_Param.BattlePower));
  if (m_Param.Online) {
    m_View.Online->SetText(Localize("Online"));
  } else {
    const int seconds = SecondsGone(m_Param.OfflineTick, TimeHelper::ClientTicks());
    m_View.Online->SetText(UIExtension::WithColor(Localize("PassTime", Utility::Text::FormatPassTime(seconds)),
                                                  ColorDefine::AncientCostNotEnough()));
  }

  // The icon may arrive after this call returns, and Show may have run again by then, so the
  // callback first recycles an icon already in place. The row keeps one, the last to arrive.
  UIEntityBase::Pop<AdmiralIcon>(WhileInUse(), m_Param.Icon,
                                 WhileInUse().Bind(Delegate<void(AdmiralIcon&)>(this, [this](AdmiralIcon& icon) {
                                   ClearIcon();
                                   icon.SetParent(m_View.MemberIcon.Object());
                                   icon.BtnClick->OnClick.Add(this, &LeagueMember::MemberIconClick);
                                   m_Icon = Handle<AdmiralIcon>(&icon);
                                 })));
  // Show runs again on the same row, so the listener is cleared first; otherwise one click would
  // call the handler once for each Show.
  m_View.MemberIcon->OnClick.Clear();
  m_View.MemberIcon->OnClick.Add(this, &LeagueMember::MemberIconClick);

  m_View.ManageRedPoint->SetActive(IsPresident());
  if (IsPresident()) {
    RedDotController::Instance().BindUI(Msg::ERedDotId::LeagueMemberManage, m_View.ManageRedPoint);
    // Recycle unbinds by the red dot's id alone, so this flag keeps the rows of other members from
    // undoing the president's binding.
    m_BoundRedDot = true;
  }
}

void LeagueMember::MemberIconClick() {
  if (UIExtension::GetUIFormByTableId(UIFormId::UserInfo)) {
    UIExtension::RefocusUIForm(UIFormId::UserInfo, m_Param.Uid);
  } else {
    UIExtension::OpenUIForm(UIFormId::UserInfo, m_Param.Uid);
  }
}

void LeagueMember::ClearIcon() {
  if (const auto icon = std::exchange(m_Icon, {})) icon->Recycle();
}

void LeagueMember::Recycle() {
  ClearIcon();
  if (std::exchange(m_BoundRedDot, false)) RedDotController::Instance().UnBindUI(Msg::ERedDotId::LeagueMemberManage);
  m_Param = {};
  m_HasParam = false;
  if (Object()) {
    m_View.Btn[1]->Object().SetActive(false);
    m_View.BG->SetActive(true);
    m_View.Pattern->SetActive(false);
    m_View.Btn[0]->OnClick.Clear();
    m_View.Btn[1]->OnClick.Clear();
    m_View.MemberIcon->OnClick.Clear();
    m_View.Btn[0]->SetEnable(true);
    m_View.Btn[1]->SetEnable(true);
    m_Timer->StopTimer();
    // The next user of the row may show no time.
    m_View.Timer->SetText("");
  }
  UIEntityBase::Recycle();
}

// A rank's group.

void LeagueClass::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  m_Arrow1 = m_View.Arrow[0].Object();
  m_Arrow2 = m_View.Arrow[1].Object();
}

void LeagueClass::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = SetupWith<Param>(userData);
  m_HasParam = static_cast<bool>(param);
  if (!param) return;
  m_Param = *param;
  const auto row = TableMgr::FindDataRow<DRUnionclassright>(static_cast<int>(m_Param.m_Authority));
  if (!row) {
    Log::Error("dRUnionclassright == null m_Param.m_Authority = {0}", static_cast<int>(m_Param.m_Authority));
    return;
  }
  m_View.LeagueClassName->SetText(row->Name);
  Utility::SetSprite(m_View.Icon, AssetUtility::GetANewUiAsset(row->Picture));
  SetLeagueMemberText();
  m_View.LeagueClass->OnClick.Add(this, &LeagueClass::OnClick);
}

void LeagueClass::SetLeagueMemberText() {
  const int count = static_cast<int>(m_All.size());
  const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(m_Param.LeagueLevel);
  // Ranks count from 1, ClassNum from 0: rank 3 with 4 members and a limit of 10 in ClassNum[2]
  // reads 4/10. A rank of 0 would wrap to a huge index, which the size test catches.
  const size_t index = static_cast<size_t>(m_Param.m_Authority) - 1;
  if (!level || index >= level->ClassNum.size()) {
    Log::Error("drLeagueLevel == null level = {0}", m_Param.LeagueLevel);
    m_View.MemberCountText->SetText(std::to_string(count));
    return;
  }
  m_View.MemberCountText->SetText(Format("{0}/{1}", count, level->ClassNum[index]));
}

void LeagueClass::SetShowList() {
  // Set to false so that the toggle in OnClick ends unfolded, whatever the state was.
  m_bShowList = false;
  OnClick();
}

void LeagueClass::OnClick() {
  m_bShowList = !m_bShowList;
  m_Arrow1->SetActive(!m_bShowList);
  m_Arrow2->SetActive(m_bShowList);
  PlaceAll();
}

// Walks from the last record, which stands at the top, to record 0 at the bottom. Records without
// a ready row take no place: with records A, B, C and no row for B, C gets 0 and A gets 1.
void LeagueClass::PlaceAll() {
  size_t fromTop = 0;
  for (size_t index = m_All.size(); index-- > 0;) {
    const auto found = Members.find(m_All[index].Uid);
    if (found == Members.end()) continue;
    Place(*found->second, fromTop++, index == 0);
  }
}

// Counts the ready rows among the later records, as those stand higher. A row still loading isn't
// counted; on arrival it goes to its own place and pushes the lower ones down.
size_t LeagueClass::RowsAbove(size_t index) const {
  size_t rows = 0;
  for (size_t above = index + 1; above < m_All.size(); ++above) rows += Members.contains(m_All[above].Uid) ? 1 : 0;
  return rows;
}

// Unfolded, a row goes below the header and the rows above it; folded, under the header out of sight. A row that
// stands where it belongs already is left alone.
void LeagueClass::Place(LeagueMember& row, size_t fromTop, bool isLowest) {
  const Handle<SceneObject> parent = m_bShowList ? m_Param.m_Root : Object();
  if (row.Object()->Parent() != parent) row.SetParent(parent);
  row.SetActive(m_bShowList);
  // With the header at sibling index 3, the row with fromTop 1 goes to 3 + 1 + 1 = 5.
  if (m_bShowList) row.Object()->SetSiblingIndex(Object()->SiblingIndex() + 1 + static_cast<int>(fromTop));
  row.Pattern()->SetActive(!isLowest);
}

// The pointer leads into m_All and holds only until that list changes, so ChangeAuthority copies
// the record before it removes the member.
const LeagueMember::Param* LeagueClass::FindListed(int64_t uid) const {
  const auto found = std::ranges::find(m_All, uid, &LeagueMember::Param::Uid);
  return found == m_All.end() ? nullptr : &*found;
}

// Replaces the list but keeps the rows of members who stay. A repeated id keeps its first place
// and its last record: ids 7, 9, 7 give two records, 7 before 9, with the data of the third entry
// in the first.
void LeagueClass::SetMembers(const std::vector<LeagueMember::Param>& members) {
  std::vector<LeagueMember::Param> all;
  std::unordered_map<int64_t, size_t> placeOf;
  for (const LeagueMember::Param& member : members) {
    const auto [place, isNew] = placeOf.try_emplace(member.Uid, all.size());
    if (isNew) {
      all.push_back(member);
    } else {
      all[place->second] = member;
    }
  }
  for (auto each = Members.begin(); each != Members.end();) {
    const auto place = placeOf.find(each->first);
    if (place == placeOf.end()) {
      const Handle<LeagueMember> row = each->second;
      each = Members.erase(each);
      row->Recycle();
      continue;
    }
    each->second->Refresh(all[place->second]);
    ++each;
  }
  // An awaited row of a member who left isn't stopped: its callback finds him unlisted and
  // recycles it. Should he be back by then, a second row may be on its way, and the later one is
  // recycled.
  std::erase_if(m_Loading, [&](int64_t uid) { return !placeOf.contains(uid); });
  m_All = std::move(all);
  m_Built = std::min(m_Built, m_All.size());
  PlaceAll();
  if (m_HasParam && m_View.MemberCountText) SetLeagueMemberText();
}

// Sees to it that the top records have a row or one on the way; those that do are skipped, so
// repeated calls ask for nothing twice. With 30 records and rows at 20, records 29 down to 10 are
// visited.
void LeagueClass::BuildRows(size_t rows, const OnMemberAdd& onMemberAdd) {
  const size_t wanted = std::min(rows, m_All.size());
  for (size_t fromTop = 0; fromTop < wanted; ++fromTop) {
    const int64_t uid = m_All[m_All.size() - 1 - fromTop].Uid;
    if (!Members.contains(uid) && !m_Loading.contains(uid)) PopRow(fromTop, onMemberAdd);
  }
  m_Built = std::max(m_Built, wanted);
}

// The row that stands `fromTop` rows below the header.
void LeagueClass::PopRow(size_t fromTop, const OnMemberAdd& onMemberAdd) {
  const LeagueMember::Param& param = m_All[m_All.size() - 1 - fromTop];
  const int64_t uid = param.Uid;
  // Holds the id and not the record or its place, since m_All may be changed or replaced before
  // the row is ready; both are looked up again then.
  const auto ready = [this, uid, onMemberAdd](LeagueMember& row) {
    // A member may go while his row loads, and his record may change.
    m_Loading.erase(uid);
    const auto listed = std::ranges::find(m_All, uid, &LeagueMember::Param::Uid);
    if (Members.contains(uid) || listed == m_All.end()) return row.Recycle();
    row.Refresh(*listed);
    const size_t index = static_cast<size_t>(listed - m_All.begin());
    Place(row, RowsAbove(index), index == 0);
    Members[uid] = Handle<LeagueMember>(&row);
    if (onMemberAdd) onMemberAdd(row);
  };
  // Entered before the Pop, so that a row handed over within that call would still find its id to
  // erase.
  m_Loading.insert(uid);
  UIEntityBase::Pop<LeagueMember>(WhileInUse(), param,
                                  m_Pending.Bind(Delegate<void(LeagueMember&)>(this, std::move(ready))));
}

Ptr<LeagueMember> LeagueClass::FindMember(int64_t uid) {
  const auto found = Members.find(uid);
  return found == Members.end() ? Ptr<LeagueMember>() : Ptr<LeagueMember>(found->second.Get());
}

void LeagueClass::AddOrRefleshMember(const LeagueMember::Param& param, const OnMemberAdd& onMemberAdd) {
  const auto listed = std::ranges::find(m_All, param.Uid, &LeagueMember::Param::Uid);
  if (listed != m_All.end()) {
    *listed = param;
    if (const auto row = FindMember(param.Uid)) row->Refresh(param);
    return;
  }
  m_All.push_back(param);
  // The newest stands at the top, above the rows built; the rows below it keep their places.
  ++m_Built;
  // The new record is last in m_All, so its row is 0 from the top.
  PopRow(0, onMemberAdd);
  SetLeagueMemberText();
}

void LeagueClass::RemoveMember(int64_t uid) {
  const auto listed = std::ranges::find(m_All, uid, &LeagueMember::Param::Uid);
  if (listed == m_All.end()) return;
  // Measured from the end and before the erase, since m_Built counts from the top: with 10 records
  // and 4 built, record 6 is 4 from the end and lowers the count, while record 5 is 5 from it and
  // doesn't.
  const bool built = static_cast<size_t>(m_All.end() - listed) <= m_Built;
  m_All.erase(listed);
  if (built) --m_Built;
  const auto found = Members.find(uid);
  if (found != Members.end()) {
    const Handle<LeagueMember> row = found->second;
    Members.erase(found);
    row->Recycle();
  }
  SetLeagueMemberText();
}

void LeagueClass::ClearMember() {
  // Ended first, so that no row still on its way enters the lists emptied below.
  m_Pending.End();
  m_Loading.clear();
  m_All.clear();
  m_Built = 0;
  for (const auto& [uid, row] : std::exchange(Members, {})) row->Recycle();
  if (m_HasParam && m_View.MemberCountText) SetLeagueMemberText();
}

void LeagueClass::Recycle() {
  ClearMember();
  if (m_View.LeagueClass) m_View.LeagueClass->OnClick.Clear();
  m_bShowList = false;
  m_HasParam = false;
  UIEntityBase::Recycle();
}

// The page.

LeagueMemberTab::LeagueMemberTab(Handle<SceneObject> parent, Param param)
    : TabBase("LeagueMemberTab", std::move(parent), 1), m_Param(std::move(param)) {}

// An id of 0 is no alliance, so a page without one doesn't match a player without one.
bool LeagueMemberTab::IsOwnLeague() const { return m_Param.LeagueId != 0 && m_Param.LeagueId == OwnLeague().LeagueId; }

void LeagueMemberTab::SetLeagueId(int64_t id) {
  if (id == m_Param.LeagueId) return;
  m_Param.LeagueId = id;
  for (const auto& [eClass, group] : m_ClassDic) group->SetLeagueId(id);
}

void LeagueMemberTab::SetLeagueLevel(int level) {
  m_Param.LeagueLevel = level;
  for (const auto& [eClass, group] : m_ClassDic) group->SetLeagueLevel(level);
}

void LeagueMemberTab::SetIsGreatKingReward(bool isReward) {
  // Kept, because a call before the view is bound can't reach the buttons; OnInit applies it then.
  m_IsGreatKingReward = isReward;
  // Also called from OnInit, before the page counts as loaded.
  if (!m_View.RightDetialBtn || !m_View.BattlePowtLstBtn) return;
  const bool shown = !isReward && m_Param.m_eParentId == UIFormId::LeagueMain;
  m_View.RightDetialBtn->Object().SetActive(shown);
  m_View.BattlePowtLstBtn->Object().SetActive(shown);
}

void LeagueMemberTab::OnInit() {
  m_View.Bind(RC());
  SetIsGreatKingReward(m_IsGreatKingReward);
}

void LeagueMemberTab::OnShow() {
  if (m_Param.m_eParentId == UIFormId::LeagueMain) {
    m_WhileShown.Listen(m_View.RightDetialBtn->OnClick, this, [] { UIExtension::OpenUIForm(UIFormId::LeagueRight); });
    m_WhileShown.Listen(m_View.BattlePowtLstBtn->OnClick, this,
                        [] { ErrorCodeManager::ShowLocalizedMessage("error.common.function_unavailable"); });
  }
  for (const ELeagueClass eClass : EnumValues<ELeagueClass>()) {
    LeagueClass::Param param{.m_Authority = eClass,
                             .Count = 0,
                             .LeagueId = m_Param.LeagueId,
                             .LeagueLevel = m_Param.LeagueLevel,
                             .m_Root = m_View.ScrollItemRoot};
    UIEntityBase::Pop<LeagueClass>(
        m_WhileShown, param, m_WhileShown.Bind(Delegate<void(LeagueClass&)>(this, &LeagueMemberTab::OnAddLeagueClass)));
  }
  m_Room = kRowsAtOnce;
  if (const auto scroll = m_View.ScrollItemRoot->GetComponentInParent<ScrollView>()) {
    m_WhileShown.Listen(scroll->OnValueChanged, this, &LeagueMemberTab::OnScrolled);
  }
  // Registered before the request goes out, so that the answer finds its handler.
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  League::NcReqMemberList(m_Param.LeagueId);
  // The player's own alliance may change while the page is up; what it hears of its members ends with the showing.
  m_WhileShown.Subscribe<WorldEvents::EALeagueMemberRefresh>(this, [this](const auto&) {
    if (IsOwnLeague()) RefleshUI();
  });
  m_WhileShown.Subscribe<WorldEvents::EALeagueRemoveMember>(this, [this](const auto&) {
    if (IsOwnLeague()) RefleshUI();
  });
  m_WhileShown.Subscribe<WorldEvents::EALeagueMemberChangeAuthority>(this, [this](const auto&) {
    if (IsOwnLeague()) RefleshUI();
  });
  m_WhileShown.Subscribe<WorldEvents::EALeagueAbdicate>(this, [this](const auto&) {
    if (IsOwnLeague()) RefleshUI();
  });
  m_WhileShown.Subscribe<WorldEvents::EALeagueLevelUp>(this, [this](const auto&) {
    if (IsOwnLeague()) SetLeagueLevel(OwnLeague().Level);
  });
  RefleshUI();
}

void LeagueMemberTab::OnAddLeagueClass(LeagueClass& group) {
  group.SetParent(m_View.ScrollItemRoot);
  m_ClassDic[group.Authority()] = Handle<LeagueClass>(&group);
  // Given again, as the id and level may have changed between the request in OnShow and the
  // group's arrival.
  group.SetLeagueId(m_Param.LeagueId);
  group.SetLeagueLevel(m_Param.LeagueLevel);
  // Each arriving group goes to the top, so the order of arrival decides the order on the page.
  group.Object()->SetAsFirstSibling();
  group.SetShowList();
  if (m_ClassDic.size() == EnumValues<ELeagueClass>().size()) RefleshUI();
}

void LeagueMemberTab::RefleshUI() {
  // Until then a member could have a rank whose group isn't there yet; OnAddLeagueClass calls
  // again with the last one.
  if (m_ClassDic.size() < EnumValues<ELeagueClass>().size()) return;
  static const std::vector<League::LeagueMember> kNone;
  const auto other = m_OtherMembers.find(m_Param.LeagueId);
  // The reference binds to the chosen list itself, without a copy. Another alliance shows no
  // members until an answer about it has come.
  const std::vector<League::LeagueMember>& members = IsOwnLeague()                   ? OwnLeague().Members
                                                     : other != m_OtherMembers.end() ? other->second
                                                                                     : kNone;
  std::map<ELeagueClass, std::vector<LeagueMember::Param>> byRank;
  for (const League::LeagueMember& member : members) {
    if (!m_ClassDic.contains(member.Authority)) {
      Log::Error("leagueClass == null, Authority = {0}", static_cast<int>(member.Authority));
      continue;
    }
    byRank[member.Authority].emplace_back(member);
  }
  // The index operator creates an empty list for a rank without members, which makes SetMembers
  // clear that group.
  for (const auto& [eClass, group] : m_ClassDic) group->SetMembers(byRank[eClass]);
  BuildRows();
}

void LeagueMemberTab::BuildRows() {
  std::vector<Handle<LeagueClass>> groups;
  for (const auto& [eClass, group] : m_ClassDic) groups.push_back(group);
  // The room is spent from the top of the page down, and the map's order needn't be that of the
  // page. With a room of 20 and groups of 5, 30 and 8 records, they are offered 20, 15 and 0 and
  // so cover 5, 15 and 0. The subtraction is capped, as an unsigned number below 0 would wrap.
  std::ranges::sort(groups, {}, [](const Handle<LeagueClass>& group) { return group->Object()->SiblingIndex(); });
  size_t room = m_Room;
  for (const Handle<LeagueClass>& group : groups) {
    group->BuildRows(room, m_Param.m_OnAddMember);
    room -= std::min(room, group->Listed());
  }
}

// Near the end of the rows built, the next ones are built.
void LeagueMemberTab::OnScrolled(Vector2 position) {
  if (position.y > kNearTheEnd || m_ClassDic.size() < EnumValues<ELeagueClass>().size()) return;
  size_t built = 0;
  size_t listed = 0;
  for (const auto& [eClass, group] : m_ClassDic) {
    built += group->Built();
    listed += group->Listed();
  }
  // Goes on only when the current room is used up and records remain: with 50 listed, the room
  // grows from 20 to 40 and then to 60, and from there on this returns.
  if (built < std::min(m_Room, listed) || m_Room >= listed) return;
  m_Room += kRowsAtOnce;
  BuildRows();
}

void LeagueMemberTab::On(const Msg::NsLeagueMembers& message) {
  // The player's own alliance is read from the League model instead, so answers about it are
  // dropped, like those about an alliance other than the page's.
  if (message.Id != m_Param.LeagueId || message.Id == OwnLeague().LeagueId) return;
  m_OtherMembers[message.Id] = League::MembersOf(message);
  RefleshUI();
}

// Moves a member between groups without waiting for a new list, and sends nothing itself. His row
// in the old group is recycled, and a new one is asked for at the top of the new group.
void LeagueMemberTab::ChangeAuthority(int64_t uid, ELeagueClass eClass) {
  for (const auto& [current, group] : m_ClassDic) {
    const LeagueMember::Param* listed = group->FindListed(uid);
    if (!listed) continue;
    LeagueMember::Param param = *listed;
    param.Authority = static_cast<int>(eClass);
    group->RemoveMember(uid);
    const auto target = m_ClassDic.find(eClass);
    if (target == m_ClassDic.end()) return;
    target->second->AddOrRefleshMember(param, m_Param.m_OnAddMember);
    return;
  }
}

void LeagueMemberTab::OnHide() {
  RedDotController::Instance().UnBindUI(Msg::ERedDotId::LeagueMemberManage);
  // The next showing asks for new groups, and RefleshUI must again wait until all have come.
  // m_OtherMembers stays, so a list received before can fill the page ahead of the new answer.
  m_ClassDic.clear();
  m_WhileShown.End();
}

}  // namespace velmora
