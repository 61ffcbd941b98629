#pragma once

#include <memory>
#include <vector>

#include "models/world/InvestigationReportModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/InvItemDetail.h"

namespace velmora {

class CommonTimer;

class InvItemDetailFormController : public UGuiFormController {
 public:
  using Parameters = InvItemDetailReportData;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = InvItemDetailFormController;
  // The lines of one kind of soldier, folded open or closed; the fold's button is wired once, for the row's life.
  class SoliderGroup : public ListRow {
   public:
    explicit SoliderGroup(ListCell& cell);
    void Show(int type, const std::vector<InvSoliderData>& lines);
    void ShowSoliders(bool shown);

   private:
    void FillLine(ListCell& line, int index);

    InvItemDetailView::SoliderItemAreaView m_Keys;  // the keys of its collector
    ShortList<> m_Lines;
    std::vector<InvSoliderData> m_Shown;
    bool m_Active = false;
  };
  struct SoliderKind {
    int Type = 0;
    std::vector<InvSoliderData> Lines;
  };

  void Fill(const InvItemReportData& warning);
  void StartCountDown(const InvItemReportData& warning);
  void FillHero(ListCell& row, int index);
  void FillGroup(SoliderGroup& group, int index);
  void Update();
  void GoJump();
  void OnClickStartPos();
  void OnClickReturnBtn();
  void ChangeHerosState();

  InvItemDetailReportData m_Data;
  ShortList<> m_Heroes;
  ShortList<SoliderGroup> m_Groups;
  // In the order each kind first comes in the fleet.
  std::vector<SoliderKind> m_Kinds;
  InvItemDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
