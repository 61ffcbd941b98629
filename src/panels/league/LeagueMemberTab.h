// The members of one alliance in five groups, one for each rank, for any form that shows them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "data/LeagueRights.h"
#include "engine/text/Markup.h"
#include "game/network/MessageDispatcher.h"
#include "models/league/League.h"
#include "ui/FormId.h"
#include "ui/UIEntityBase.h"
#include "ui/widgets/TabBase.h"
#include "views/panels/LeagueClass.h"
#include "views/panels/LeagueMember.h"
#include "views/panels/LeagueMemberTab.h"

namespace velmora {

class AdmiralIcon;
class CommonButton;
class CommonText;
class CommonTimer;
class Image;

// One member's line: head, name with remark, power, online or how long gone, and two buttons that the host form gives
// their meaning. Its user data is a LeagueMember::Param. Recycling drops the buttons' listeners, so the host adds its
// own again for each new row.
class LeagueMember : public UIEntityBase {
 public:
  // The member as the row shows it; a copy, so that a form that keeps it outlives the row's next use.
  struct Param {
    Param() = default;
    explicit Param(const League::LeagueMember& member) { Setup(member); }
    void Setup(const League::LeagueMember& member);
    // The name, with the id after it when it looks like another's (the id alone when it draws nothing), and the
    // alliance's remark on the member after a hyphen.
    Markup GetFullName() const;
    // Whether a row shows both records alike: the same name and look, remark, rank, power, head and time online.
    bool ShowsAs(const Param& other) const;

    int64_t Uid = 0;
    ForeignText Name;
    int BattlePower = 0;
    // An ELeagueClass.
    int Authority = 0;
    // A row of Lordhead.
    int Icon = 0;
    bool Online = false;
    ForeignText Remark;
    Vector2Int Pos{};
    bool IsReinforeRoomOpen = false;
    // Server ticks of going offline; 0 when unknown.
    int64_t OfflineTick = 0;
    // Another member, or the player, bears a name that a player cannot tell from this one.
    bool LooksAlike = false;
  };

  // Whether a captain's name looks like that of another member of the player's alliance, or the player's own.
  static bool LooksLikeAnother(int64_t uid, const ForeignText& name);
  // The whole seconds that a member has been gone at `now`, as far as the row's text counts them. An unknown (0) or
  // future moment counts as just now.
  static int SecondsGone(int64_t offlineTick, int64_t now);

  LeagueMember() : UIEntityBase("LeagueMember") {}

  // Shows another record in a row that is shown already.
  void Setup(const Param& param);
  // Keeps a new record of the member shown, and draws the row again only where it shows something else.
  void Refresh(const Param& param);
  const Param& GetParam() const { return m_Param; }
  // The head alone goes back to its pool.
  void ClearIcon();
  void Recycle() override;

  const Handle<CommonButton>& Btn1() const { return m_View.Btn[0]; }
  const Handle<CommonButton>& Btn2() const { return m_View.Btn[1]; }
  const Handle<CommonText>& Btn1Text() const { return m_View.Btn1Text; }
  const Handle<CommonText>& Btn2Text() const { return m_View.Btn2Text; }
  const Handle<SceneObject>& BG1() const { return m_View.BG; }
  const Handle<SceneObject>& Pattern() const { return m_View.Pattern; }
  const Handle<CommonTimer>& Timer() const { return m_Timer; }

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void Show();
  void MemberIconClick();
  bool IsPresident() const;

  Handle<CommonTimer> m_Timer;
  Handle<AdmiralIcon> m_Icon;
  Param m_Param;
  bool m_HasParam = false;
  bool m_BoundRedDot = false;
  LeagueMemberView m_View;  // the elements of its template, bound once
};

// The header of one rank and its members below it, the newest first; a tap folds them away or out again. The rows
// are built from the top as the page asks, and the header counts every member of the rank, built or not.
class LeagueClass : public UIEntityBase {
 public:
  struct Param {
    ELeagueClass m_Authority = ELeagueClass::LC_Member;
    int Count = 0;
    int64_t LeagueId = 0;
    // Picks the rank's room from Unionmainlevel.
    int LeagueLevel = 0;
    // The list that holds the headers and the unfolded rows side by side.
    Handle<SceneObject> m_Root;
  };
  using OnMemberAdd = Delegate<void(LeagueMember&)>;

  LeagueClass() : UIEntityBase("LeagueClass") {}

  // A member that is listed already gets the new record; a new one comes at the top and gets a row, and the host hears
  // of it.
  void AddOrRefleshMember(const LeagueMember::Param& param, const OnMemberAdd& onMemberAdd);
  void RemoveMember(int64_t uid);
  void ClearMember();
  // Lists the rank's members, in the order they joined; a member listed twice keeps his first place and his last
  // record. A member who stays keeps his row, drawn again only where his record shows something else; a row of one
  // who left goes back, and one who came gets his row from `BuildRows`.
  void SetMembers(const std::vector<LeagueMember::Param>& members);
  // Builds rows for those of the first `rows` members from the top who have none yet.
  void BuildRows(size_t rows, const OnMemberAdd& onMemberAdd);
  // How many members the rank has, and for how many of them, from the top, rows are built or loading.
  size_t Listed() const { return m_All.size(); }
  size_t Built() const { return m_Built; }
  // The member's record, built or not.
  const LeagueMember::Param* FindListed(int64_t uid) const;
  // Unfolds the rows.
  void SetShowList();
  void SetLeagueId(int64_t id) { m_Param.LeagueId = id; }
  void SetLeagueLevel(int level) { m_Param.LeagueLevel = level; }
  ELeagueClass Authority() const { return m_Param.m_Authority; }
  bool IsShowList() const { return m_bShowList; }
  Ptr<LeagueMember> FindMember(int64_t uid);

  void Recycle() override;

  // The rows built, by member id.
  OrderedMap<int64_t, Handle<LeagueMember>> Members;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void OnClick();
  // `fromTop` rows of the rank stand above it; the lowest row shows no divider.
  void Place(LeagueMember& row, size_t fromTop, bool isLowest);
  // Every row again in the order of the list, as its folding says.
  void PlaceAll();
  // How many rows stand above the member at this place of the list.
  size_t RowsAbove(size_t index) const;
  void PopRow(size_t fromTop, const OnMemberAdd& onMemberAdd);
  void SetLeagueMemberText();

  Handle<SceneObject> m_Arrow1;
  Handle<SceneObject> m_Arrow2;
  Param m_Param;
  bool m_HasParam = false;
  bool m_bShowList = false;
  // The rank's members in the order they joined, so shown from the last; rows are built for the last `m_Built`.
  std::vector<LeagueMember::Param> m_All;
  size_t m_Built = 0;
  // The members whose rows are loading.
  std::set<int64_t> m_Loading;
  Scope m_Pending;
  LeagueClassView m_View;  // the elements of its template, bound once
};

// A page that lists one alliance's members: the player's own from the alliance model, any other from the server.
// Hosts: the alliance window, the window that shows another alliance, and the member picker of the sea's marches.
class LeagueMemberTab : public TabBase {
 public:
  struct Param {
    // Once for each new row, after it is placed and filled.
    Delegate<void(LeagueMember&)> m_OnAddMember;
    // The host: LeagueMain (the player's own alliance or another) or TransportMembers.
    FormId m_eParentId{};
    int64_t LeagueId = 0;
    int LeagueLevel = 0;
  };

  LeagueMemberTab(Handle<SceneObject> parent, Param param);

  // The next showing asks for and shows this alliance.
  void SetLeagueId(int64_t id);
  void SetLeagueLevel(int level);
  // Hides the rights and ranking buttons while the window hands out a king's reward.
  void SetIsGreatKingReward(bool isReward);
  // Moves a member's row to another rank at once.
  void ChangeAuthority(int64_t uid, ELeagueClass eClass);

  int64_t LeagueId() const { return m_Param.LeagueId; }
  bool IsShown() const { return m_visible && Inited(); }

  using Handles = Messages<Msg::NsLeagueMembers>;
  void On(const Msg::NsLeagueMembers& message);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  bool IsOwnLeague() const;
  void OnAddLeagueClass(LeagueClass& group);
  void RefleshUI();
  // Builds the rows, rank after rank from the top, up to the room.
  void BuildRows();
  void OnScrolled(Vector2 position);
  void OnLevelUp();

  Param m_Param;
  std::map<ELeagueClass, Handle<LeagueClass>> m_ClassDic;
  // How many member rows, from the top, are built; more as the reader scrolls near the end of those.
  size_t m_Room = 0;
  // The members of other alliances, by alliance, as last received: a request that is not sent again shows these.
  std::map<int64_t, std::vector<League::LeagueMember>> m_OtherMembers;
  bool m_IsGreatKingReward = false;
  // What the showing started ends with it.
  Scope m_WhileShown;
  LeagueMemberTabView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
