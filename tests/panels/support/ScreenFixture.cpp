#include "panels/support/ScreenFixture.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

namespace velmora {

void ScreenFixture::SetUp() {
  m_Player.WaitOpen("Loading", 30);
  m_Player.WaitClosed("Loading", 30);
  m_Player.Advance(3);
  CountSent("any");
}

void ScreenFixture::Open(UIFormId form, const UserData& userData) {
  UIExtension::OpenUIForm(form, userData);
  m_Player.WaitOpen(std::string(EnumName(form)));
  m_Player.Advance(0.5f);
}

bool ScreenFixture::IsOpen(UIFormId form) { return static_cast<bool>(UIExtension::GetUIFormByTableId(form)); }

Handle<SceneObject> ScreenFixture::Show(const std::string& templateName) {
  const auto prefab = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetUIFormAsset(templateName));
  return prefab->Instantiate(HotfixMain::UI().GetUIGroup(UIConstant::UIGroup::Hint)->GroupRoot());
}

std::string ScreenFixture::TextOf(const Handle<SceneObject>& object) {
  std::string all;
  for (const auto& text : object->GetComponentsInChildren<Text>()) {
    if (text->Object().ActiveInHierarchy() && !text->GetText().empty())
      all += (all.empty() ? "" : " ") + text->GetText();
  }
  return ReplaceAll(all, "\u00A0", " ");
}

void ScreenFixture::Server(const std::string& command) {
  m_Client.ServerCommand(command);
  m_Player.Advance(0.3f);
}

int ScreenFixture::CountSent(const std::string& request) {
  m_Player.Advance(0.2f);
  // A whole name, with or without its namespace: NcLeagueGift is not NcLeagueGiftGet.
  const auto names = Split(m_Client.ServerCommand("requests"), ' ');
  return static_cast<int>(std::ranges::count_if(
      names, [&](const std::string& name) { return name == request || name == "Msg." + request; }));
}

void ScreenFixture::Shot(const std::string& name) {
  if (const char* folder = std::getenv("VELMORA_SHOTS"))
    m_Client.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace velmora
