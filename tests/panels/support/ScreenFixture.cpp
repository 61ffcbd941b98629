/*
 * Drives a whole running client for the panel tests: the player object passes game time, and the
 * client object takes sandbox commands. What a test causes shows only after time has passed, so
 * most helpers here advance the player before they return or before they ask. Replaced tables are
 * made on first use and undone in TearDown.
 */
#include "panels/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "messages/PBTypeDB.h"
#include "messages/Packet.h"
#include "support/Paths.h"
#include "ui/FormId.h"
#include "ui/UIComponent.h"

namespace velmora {

void ScreenFixture::SetUp() {
  m_Player.WaitOpen("Loading", 30);
  m_Player.WaitClosed("Loading", 30);
  m_Player.Advance(3);
  // Asked only to start the count afresh, so that requests sent while loading don't fall into the
  // test's first question.
  CountSent(kAnyRequest);
}

void ScreenFixture::TearDown() {
  // The client's own tables again, before it goes.
  if (m_Tables) TableMgr::SetDataTableManager(m_ClientTables);
  m_Tables.reset();
  // Checked last, so that errors logged while the tables go back count too.
  m_Errors.Check();
}

std::string ScreenFixture::SampleTable(const std::string& fileName) {
  const auto text = ReadFile(SourceDir() / "content/tables" / fileName);
  if (!text) throw std::runtime_error("The sample has no table " + fileName);
  return *text;
}

TestTables& ScreenFixture::ReplacedTables() {
  if (!m_Tables) {
    // Kept before TestTables is made, so that TearDown puts back the client's own set.
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
  }
  return *m_Tables;
}

void ScreenFixture::Open(FormId form, const UserData& userData) {
  UIExtension::OpenUIForm(form, userData);
  m_Player.WaitOpen(std::string(EnumName(form)));
  m_Player.Advance(0.5f);
}

bool ScreenFixture::IsOpen(FormId form) { return static_cast<bool>(UIExtension::GetUIFormByTableId(form)); }

Handle<SceneObject> ScreenFixture::Show(const std::string& templateName) {
  const auto prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetUIFormAsset(templateName));
  return prefab->Instantiate(HotfixMain::UI().GetUIGroup(UIConstant::UIGroup::Hint)->GroupRoot());
}

std::string ScreenFixture::TextOf(const Handle<SceneObject>& object) {
  std::string all;
  for (const auto& text : object->GetComponentsInChildren<Text>()) {
    // Skipping empty texts keeps blanks single: "Gold", "" and "50" give "Gold 50".
    if (text->Object().ActiveInHierarchy() && !text->GetText().empty())
      all += (all.empty() ? "" : " ") + text->GetText();
  }
  // No-break spaces become plain ones, so a test can compare with an ordinary string.
  return ReplaceAll(all, "\u00A0", " ");
}

void ScreenFixture::Server(const std::string& command) {
  m_Client.ServerCommand(command);
  m_Player.Advance(0.3f);
}

inline namespace VELMORA_UNITY_ID {

// A whole name, with or without its namespace: NcLeagueGift is not NcLeagueGiftGet.
bool IsNamed(const Msg::PacketClass& type, std::string_view name) {
  return type.Name() == name || type.FullName == name || "Msg." + std::string(type.Name()) == name;
}

}  // namespace VELMORA_UNITY_ID

// Each question starts the count again whichever name it asks for, so asking for one message and
// then another loses the second's earlier requests.
int ScreenFixture::CountSent(const std::string& request) {
  m_Player.Advance(0.2f);
  const std::string log = m_Client.ServerCommand("requests");
  const auto names = SplitViews(log, ' ');
  if (request == kAnyRequest)
    return static_cast<int>(std::ranges::count_if(names, [](auto name) { return !name.empty(); }));
  // A name that is no message would count none for ever.
  const auto types = PBTypeDB::Types();
  const auto type = std::ranges::find_if(types, [&](const Msg::PacketClass* type) { return IsNamed(*type, request); });
  if (type == types.end()) {
    ADD_FAILURE() << request << " is the name of no message.";
    // No real count is negative, so a comparison with 0 can't pass by mistake.
    return -1;
  }
  // Compared through the type found, so the request and the log may differ in whether they write
  // the namespace.
  return static_cast<int>(std::ranges::count_if(names, [&](std::string_view name) { return IsNamed(**type, name); }));
}

void ScreenFixture::Shot(const std::string& name) {
  if (const char* folder = std::getenv("VELMORA_SHOTS"))
    m_Client.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace velmora
