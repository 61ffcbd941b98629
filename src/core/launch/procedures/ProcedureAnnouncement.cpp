/*
 * Fetches the announcement and shows it, then asks the remote configuration whether it still
 * stands. The address comes from the shared built-in data, where ProcedureCheckGConfig put it. An
 * announcement without content lets the launch go on at once. Otherwise the player's closing it
 * triggers a configuration request, and only a matching node with an empty Announcement opens the
 * way to the game layer.
 */
#include "core/launch/procedures/ProcedureAnnouncement.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/Version.h"
#include "core/launch/config/GameConfig.h"
#include "core/launch/config/JsonFields.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

struct AnnouncementVO {
  std::string Title;
  std::string Content;
};

AnnouncementVO ParseAnnouncement(const std::string& json) {
  AnnouncementVO announcement;
  // A document that cannot be read leaves both texts empty, which HandleAnnouncement takes as no
  // announcement.
  if (const auto fields = JsonFields::Parse(json)) {
    fields->Read("Title", announcement.Title);
    fields->Read("Content", announcement.Content);
  }
  return announcement;
}

}  // namespace

void ProcedureAnnouncement::OnEnter(ProcedureOwner& owner) {
  Analytics::SendEventWithReachability("custom_procedureannouncement");
  LaunchProcedure::OnEnter(owner);
  m_AnnouncementRequests.Listen(WhileCurrent(), {.Answered = {this, &ProcedureAnnouncement::HandleAnnouncement},
                                                 .Failed = [] { Log::Error("Check Announcement failure,try again"); }});
  m_ConfigRequests.Listen(WhileCurrent(), {.Answered = {this, &ProcedureAnnouncement::CheckGConfig}});
  m_ConfigRequests.ShowsSpinnerOnRetry = false;
  WhileCurrent().Subscribe<EUserCloseAnnouncementEventArgs>(this, &ProcedureAnnouncement::OnUserCloseAnnouncement);

  LaunchFormController::Instance().ShowNetCircle(true);
  m_AnnouncementRequests.Begin(GameCore::BuiltinData().GameConfig.Announcement);
}

void ProcedureAnnouncement::HandleAnnouncement(const std::string& json) {
  LaunchFormController::Instance().ShowNetCircle(false);
  const AnnouncementVO announcement = ParseAnnouncement(json);
  // Only the content decides: a title alone is not shown.
  if (announcement.Content.empty()) {
    GoToGameLayer();
  } else {
    LaunchFormController::Instance().ShowAnnouncement(announcement.Title, announcement.Content);
  }
}

void ProcedureAnnouncement::OnUserCloseAnnouncement() {
  m_ConfigRequests.Begin(GameCore::BuiltinData().GameConfig.ConfigUrl);
}

void ProcedureAnnouncement::CheckGConfig(const std::string& json) {
  const auto node = GameConfigHelper::FindNode(json);
  if (!node) {
    Log::Error("can't match gconfigNode,app version = {0},responsejson ={1}", Version::GameVersion(), json);
    // Asks again and notes no next step, so the launch stays here until some answer matches this
    // client.
    m_ConfigRequests.Request();
    return;
  }
  Log::Info("Check config succ");
  LaunchFormController::Instance().ShowNetCircle(false);
  // This is the value from the answer just received, not the one stored earlier in the built-in
  // data. While it is set, no next step is noted, and the next check comes when the player closes
  // the announcement again.
  if (node->Announcement.empty()) {
    GoToGameLayer();
  } else {
    LaunchFormController::Instance().ShowAniMsg(Localize("ErrorTips2"));
  }
}

}  // namespace velmora
