/*
 * Holds the state and steps behind the report screen of the mailbox. The form opens with a
 * BattleReportParam, and separate fill steps exist for battles, monster kills, pirates, scouting,
 * being scouted and sea areas. Rows that repeat are backed by vectors kept beside the list
 * widgets. The icon setters and the type tests are static, so they can be used without an open
 * form.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/text/Markup.h"
#include "messages/Report.h"
#include "models/mail/MailScreenParams.h"
#include "panels/army/ArmyDetailRows.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ShortList.h"
#include "views/social/SLGMailBattleReport.h"

namespace velmora {

class Image;
class Text;
class CommonButton;
class ReferenceCollector;

// One battle, scout or hunt report of the mailbox. Of its views, the one that the report's kind calls for is shown.
class SLGMailBattleReportFormController : public UGuiFormController {
 public:
  using Parameters = BattleReportParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  // Goes through CloseUI, so a step added there covers escape too.
  void OnEscape() override { CloseUI(); }

  void CloseUI() { Close(); }
  void OnClickStartPos(Vector2Int cell);

  static bool IsWin(Msg::EReportType type);
  static bool IsArmyExercise(Msg::EReportType type);
  static bool IsKillMonster(Msg::EReportType type);

  // `ownerId` is the captain's, 0 where the report names none.
  static void SetAdmiralIcon(int iconId, const Handle<Image>& image, const Handle<Text>& text, const std::string& name,
                             int64_t ownerId);
  // Unlike the captain's name, which comes as a plain string with its owner's id, the name here
  // must already be ShownText.
  static void SetMonsterIcon(int iconId, const Handle<Image>& image, const Handle<Text>& text, const ShownText& name);
  static void SetHeroIcon(int mainheroId, const Handle<Image>& image, const Handle<Text>& text, const ShownText& name);

 private:
  using Self = SLGMailBattleReportFormController;

  void SetState();
  void FillBattle(const Msg::PbReportHead& head, bool isArmyExercise);
  void FillKillMonster(const Msg::PbReportHead& head);
  void FillPirate(const Msg::PbReportHead& head);
  void SetPosUIDefult(bool isPvP);
  using BattleDetail = SLGMailBattleReportView::BattleContentView::BattleDetailView;
  // One method serves both sides of a battle: isAttacker tells them apart, and the view to write
  // to is passed in.
  void SetArmyDetail(const BattleDetail& detail, bool isAttacker, const Msg::PbReportArmy& army,
                     const Msg::PbReportTeam& team, int64_t mailId);
  void SetLootResults(const std::vector<Msg::PbLootResult>& goods);
  void SetFailedShow(int monsterId);
  void SetReplay(const Handle<CommonButton>& button, Action replay);
  void ResetViews();

  // A report of the lists that show every report of their kind.
  struct ListedReport {
    // Both refs point to const objects, so code that lists reports can read the messages but not
    // change them.
    Ref<const Msg::PbReportHead> Head;
    Ref<const Msg::Packet> Body;
  };
  static std::vector<ListedReport> ListReportsOfKind(Msg::EReportType kind);

  // Soldiers is a map, so a key occurs at most once within a group.
  struct ScoutGroup {
    Msg::ESoldierType Kind;
    OrderedMap<int, int> Soldiers;
  };

  void FillScout(const Msg::PbReportHead& head);
  void SetScoutResources(const std::vector<int64_t>& moneys, bool isShowResource, int64_t mailId);
  void ShowScoutHeroes(const Msg::PbScoutBody& body);
  void ShowScoutSoldiers(const Msg::PbScoutBody& body);
  void FillScoutHero(HeroAvatarRow& row, int index);
  void FillScoutGroup(SoldiersGroupRow& row, int index);
  void ClickHeroesHandler();
  void FillBeScouted();
  void FillBeScoutedRow(ListCell& cell, int index);
  void FillSeaArea();
  void FillSeaAreaRow(ListCell& cell, int index);

  Parameters m_ReportParam;
  Vector2Int m_Pos;
  Vector2Int m_SelfPosValue;
  Vector2Int m_OtherPosValue;
  Vector2Int m_ScoutPos;
  // The row callbacks receive just a row and an index, so what a row shows has to come from
  // members like these, which must stay filled while the rows are on show.
  std::vector<int> m_ScoutHeroIds;
  std::vector<ScoutGroup> m_ScoutGroupData;
  ShortList<HeroAvatarRow> m_ScoutHeroes;
  ShortList<SoldiersGroupRow> m_ScoutGroups;
  std::vector<ListedReport> m_BeScoutedReports;
  std::vector<ListedReport> m_SeaAreaReports;
  LoopList<> m_BeScoutedList;
  LoopList<> m_SeaAreaList;
  SLGMailBattleReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
