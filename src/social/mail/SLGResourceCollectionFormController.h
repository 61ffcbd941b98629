#pragma once

#include <vector>

#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "ui/UIFormController.h"
#include "views/social/SLGResourceCollection.h"

namespace velmora {

class SlgBagPropNew;

// One gathering's report: where the fleet gathered, what it brought home and what it found.
class SLGResourceCollectionFormController : public UGuiFormController {
 public:
  using Parameters = ResourceCollectionParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override { Close(); }

 private:
  using Self = SLGResourceCollectionFormController;

  void FillData(const Msg::PbCollectionReportBody& body);
  void FillRewards(const std::vector<Msg::PbLootResult>& loot, const char* panel, const char* root, bool isComplete);
  void AddLookResult(const Msg::PbLootResult& loot, const Handle<SceneObject>& root, bool isComplete);
  void AddStreamer(SlgBagPropNew& cell);
  void clearResources();
  void OnClickDelete();
  void OnEventDelete(const MailList::EADeleteMail& event);

  Parameters m_parameters;
  // The cells and highlights of one filling; loads that finish after it has ended are dropped.
  Scope m_WhileFilled;
  std::vector<Handle<SceneObject>> m_StreamerEffects;
  SLGResourceCollectionView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
