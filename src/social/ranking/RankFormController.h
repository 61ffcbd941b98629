#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ranking/RankModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/Rank.h"

namespace velmora {

class CommonTab;
class Text;

// The six rankings of captains and the one of alliances, a tab each: the first three places on a podium, the whole
// list below and the player's own place pinned under it. A row opens the player's card.
class RankFormController : public UGuiFormController {
 public:
  using Self = RankFormController;
  using Type = RankModel::Type;
  // The type whose ranking has come in.
  using RefocusesWith = Type;

  static constexpr int kTypeCount = 7;
  static constexpr int kTopCount = 3;

  // One row of the list, or the pinned own row.
  class RankInfoItem {
   public:
    // What a tap on the row opens the card with.
    struct Target {
      bool IsPersonal = false;
      int64_t UserId = 0;
      ForeignText UserName;
      int64_t LeagueId = 0;
    };

    static void Reset(ReferenceCollector& row);
    // `isSelfRow` is true for the pinned row, which is never tapped; a list row at the player's own place is not
    // tapped either. Returns what a tap should open, or nothing for an untappable row.
    static std::optional<Target> SetData(ReferenceCollector& row, const RankItemParame& data, bool isSelfRow,
                                         const RankModel& model);
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  // The model calls it when the last page of a ranking has arrived.
  void OnRefocus(const UserData& userData) override;

  Type ShownType() const { return curShowType; }

 private:
  void OnTabClick(Type type);
  void SelectTab(Type type);
  void SetTabStates(Type type);
  void ShowRanking(Type type);
  void FillSelfRow(Type type);
  void FillTop(Type type);
  void FillRow(ListCell& cell, int index);
  void OnNoData(const RankModel::ERankNoData& event);
  void OnAnswerSkipped(const HotFixNetworkHelper::EAAnswerSkipped& skipped);

  RankModel* m_Model = nullptr;
  Type curShowType = Type::BattlePower;
  std::array<Handle<CommonTab>, kTypeCount> m_Tabs;
  std::array<Handle<SceneObject>, kTypeCount> m_ValueTitles;
  std::array<Markup, kTypeCount> m_TopTitles;
  Handle<ReferenceCollector> myRankItem;
  LoopList<> m_List;
  // The list shown: a copy of the model's, so that a page arriving for it cannot move rows under the scroll list.
  std::vector<RankItemParame> curShowRankList;
  RankView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
