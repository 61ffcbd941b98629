/*
 * Drives the models as a server would, by delivering messages to them. The constructor puts
 * configuration and platform in place before any model exists. LogIn then creates the models on
 * its first call, and Push feeds them later messages; both end in a zero-length step. What comes
 * of it gathers in the sent messages, toasts and event names that tests read.
 */
#include "models/support/ModelFixture.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRStatisticsattributes.h"
#include "data/rows/DRUidefination.h"
#include "game/ErrorCodeManager.h"
#include "game/sdk/SDKComponent.h"
#include "models/player/RedDotModel.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopPlatform.h"
#include "reflect/DynamicSchemas.h"
#include "ui/FormId.h"

namespace velmora {

ModelFixture::ModelFixture() {
  m_Tables.Set<DRUidefination>("");
  GameBuiltinInfo& config = GameCore::BuiltinData().GameConfig;
  config.SdkType = "1";
  config.ChatAppId = "100000001";
  config.ChatAppKey = "TestChatKey00001";
  InstallDesktopPlatform(
      {.DataFolder = m_DataFolder.Path(), .ChatAddress = [&config] { return config.ChatAddress(); }});
  m_AfterCoreUpdate = [] { NativeBridge::Instance().Update(); };
  ErrorCodeManager::OnOpen().Add(this, [this](const Markup& text) { m_Toasts.push_back(text.Source()); });
}

// Takes the two sets of models down in the reverse of the order in which LogIn created them.
ModelFixture::~ModelFixture() {
  ModelManager::Destroy();
  CLientCoreModelManager::Destroy();
}

Msg::NsRespondUserInfo ModelFixture::Snapshot() {
  Msg::NsRespondUserInfo snapshot;
  snapshot.ServerTicks = Clock::Now().Ticks();
  snapshot.Moneys.resize(EnumValue(Msg::EMoneyType::MtNum) - 1);
  Msg::PbUserInfo& user = snapshot.UserInfo.Mutable();
  user.UserId = kPlayerId;
  user.UserName = "Anne";
  user.Level = 1;
  // Both attribute lists get one entry per row of the tables in place now, so a test must replace
  // those tables before it calls this.
  user.UserAttr.resize(TableMgr::Rows<DRPartsattributelibrary>().size());
  user.StatisticsAttr.resize(TableMgr::Rows<DRStatisticsattributes>().size());
  return snapshot;
}

void ModelFixture::LogIn(const Msg::NsRespondUserInfo& snapshot) {
  if (ModelManager::Models().empty()) {
    GameComponentManager::StartComponent<SDKComponent>();
    CLientCoreModelManager::InitModels();
    ModelManager::InitModels();
  }
  Receive(snapshot);
  Step(0);
  // Drops the requests made while logging in, so that a test counts only those it causes itself.
  m_Sent.clear();
}

void ModelFixture::Push(const std::string& text) {
  Receive(*reflect::ParsePacketText("Msg." + text));
  Step(0);
}

void ModelFixture::NoteEvent(std::string_view typeName) {
  // Keeps what follows the last colon: "A::B" becomes "B". A name without a colon stays whole,
  // since npos + 1 is 0.
  m_Events.emplace_back(typeName.substr(typeName.rfind(':') + 1));
}

int ModelFixture::Badge(Msg::ERedDotId id) { return Get<RedDotModel>().GetRedDotNum(id); }

// Without a row no form opens, and the log says which one was wanted.
bool ModelFixture::HasAskedFor(FormId form) const {
  return m_Log.Contains(Format("Can not load UI form '{0}'", EnumValue(form)));
}

void ModelFixture::KeysAsTexts(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) GameCore::Localization().AddRawString(key, key);
}

}  // namespace velmora
