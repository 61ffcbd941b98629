#include "app/support/FormSamples.h"

#include <set>

#include "core/framework/CLientCoreModelManager.h"
#include "core/world/model/UserArmyQueue.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/Tutorial.h"
#include "ui/ids/account/Login.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/social/Reports.h"
#include "ui/ids/ui/Dialogs.h"

namespace velmora {

std::vector<FormId> SampleForms() {
  // The journeys cover these: they belong to the start of the game or to a tutorial step, or are open all the time.
  // The wait sign closes at the next heartbeat; EveryFormTest looks at it between two. A fleet's detail closes while
  // no warning of that fleet is held.
  const std::set<FormId> fixtures = {UIFormId::Login,         UIFormId::Loading,   UIFormId::SLGMain,
                                     UIFormId::ItemGetEffect, UIFormId::GuideStep, UIFormId::WaitImage,
                                     UIFormId::InvItemDetail};
  std::vector<FormId> forms;
  for (const DRUidefination& row : TableMgr::Rows<DRUidefination>()) {
    if (const auto id = static_cast<FormId>(row.Id); !fixtures.contains(id)) forms.push_back(id);
  }
  return forms;
}

UserData SampleFor(FormId form) {
  const auto row = TableMgr::GetDataRow<DRUidefination>(form);
  return FormControllers().SampleOf(row->AssetName + "FormController");
}

void ReceiveSampleMail(drive::GameClient& client, drive::Player& player) {
  for (const char* command :
       {"mail battle", "mail hunt", "mail target-gone", "mail transport", "letter Bonny Fair winds, neighbour!",
        "letter Bonny Shall we trade timber before the ice comes?"})
    client.ServerCommand(command);
  player.Advance(1);
  // Each report opens as its body comes, as it does for a player who taps it; they are closed again below.
  std::vector<Msg::NcGetMailBody> requests;
  for (const Msg::EMailType kind :
       {Msg::EMailType::BattleReport, Msg::EMailType::KillMonsterReport, Msg::EMailType::SystemNotification}) {
    if (const auto heads = ModelManager::Get<MailList>().GetMailHeads(kind)) {
      for (const auto& [id, head] : *heads) requests.push_back(Msg::NcGetMailBody({.MailType = kind, .MailId = id}));
    }
  }
  for (const Msg::NcGetMailBody& request : requests) NetworkTestAccess::Send(request);
  player.Advance(2);
  UIExtension::CloseAllUiFormWithOutMain();
  player.Advance(1);
}

void ReceiveSampleChat(drive::GameClient& client, drive::Player& player) {
  client.ServerCommand("chat-forge private from=20001 name=Mara\\s<b>Quill</b> Fair winds off the reef.");
  player.Advance(2);
}

// The team stands in the ally's city before any form is opened, so that the ally's room counts it whichever forms a
// run opens, and however soon.
void SendSampleReinforcement(drive::GameClient& client, drive::Player& player) {
  constexpr int kMostSailingSeconds = 60;
  client.ServerCommand("reinforce-ally");
  player.Advance(1);
  UserArmyQueue& queue = *CLientCoreModelManager::Get<UserArmyQueue>();
  for (int second = 0; second < kMostSailingSeconds; ++second) {
    const auto team = queue.GetReinforeArmy();
    if (!team || team->State != UserArmyQueue::ArmyState::March) return;
    player.Advance(1);
  }
}

void LoseSampleDefence(drive::GameClient& client, drive::Player& player) {
  client.ServerCommand("reimburse");
  player.Advance(1);
}

}  // namespace velmora
