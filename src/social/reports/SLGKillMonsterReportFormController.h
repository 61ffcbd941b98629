#pragma once

#include <vector>

#include "messages/Report.h"
#include "ui/UIEntityBase.h"
#include "ui/UIFormController.h"
#include "views/social/KillMonsterSLGBagProp.h"
#include "views/social/SLGKillMonsterReport.h"

namespace velmora {

class BattleDetailAttackEntity;

// One reward of a hunt: the item's picture, its count and its label.
class KillMonsterSLGBagProp : public UIEntityBase {
 public:
  struct Parameters {
    int ItemId = 0;
    int ItemNum = 0;
    Handle<SceneObject> Root;
  };

  KillMonsterSLGBagProp() : UIEntityBase("KillMonsterSLGBagProp") {}

  void Init() override;

 protected:
  void Setup(const UserData& userData) override;

 private:
  KillMonsterSLGBagPropView m_View;  // the elements of its template, bound once
};

// A hunt of a world monster: the report, and the detail of every army that took part.
class SLGKillMonsterReportFormController : public UGuiFormController {
 public:
  struct Parameters {
    int64_t MailId = 0;
    bool IsShare = false;
  };
  // The newest hunt that the mailbox holds.
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = SLGKillMonsterReportFormController;

  void OpenReport();
  void FillReport(const Msg::PbReportHead& head, const Msg::PbKillMonsterReportBody& body);
  void FillUser(const Msg::PbReportArmy& army);
  void FillMonster(int monsterId, const Msg::PbVector2& pos);
  void OpenDetail();
  void CloseDetail();
  void OnClickBack();

  Parameters m_Parameters;
  Ref<const Msg::PbReportHead> m_Head;
  Ref<const Msg::PbKillMonsterReportBody> m_Body;
  bool _isReport = true;
  Scope m_WhileReport;
  std::vector<Handle<SceneObject>> m_DetailObjList;
  std::vector<Ref<BattleDetailAttackEntity>> m_DetailBlocks;
  SLGKillMonsterReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
