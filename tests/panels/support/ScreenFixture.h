#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/support/TestTables.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"

namespace velmora {

// The whole client, logged in as the veteran. An error in its log fails the test.
class ScreenFixture : public testing::Test {
 protected:
  ScreenFixture() = default;
  // On a screen of another shape than the reference phone's, such as one of drive::kLayoutShapes.
  explicit ScreenFixture(Vector2Int screenSize) : m_Client({.Start = {.ScreenSize = screenSize}}) {}

  void SetUp() override;
  void TearDown() override;

  template <class T>
  static T& Get() {
    return ModelManager::Get<T>();
  }

  // Waits until the form is open.
  void Open(FormId form, const UserData& userData = {});
  static bool IsOpen(FormId form);
  // A copy of a template, on top of the screens.
  static Handle<SceneObject> Show(const std::string& templateName);
  // What the visible texts below the object say, joined by blanks.
  static std::string TextOf(const Handle<SceneObject>& object);
  // A command of the sandbox, and the time for what it causes.
  void Server(const std::string& command);
  // The requests of this message since the last question, or of every message for kAnyRequest. A name that no
  // message has fails the test.
  static constexpr const char* kAnyRequest = "any";
  int CountSent(const std::string& request);
  // For a person to look at: written only while VELMORA_SHOTS names a folder.
  void Shot(const std::string& name);

  // The text of one table of the sample, as content/tables holds it.
  static std::string SampleTable(const std::string& fileName);
  // For the rest of the test the client reads the sample's tables with this one replaced (in the notation of the
  // source files), for a case that the sample has no row for; its own tables come back at the end.
  template <IDataRow T>
  void SetTable(std::string_view source) {
    ReplacedTables().Set<T>(source);
  }

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};

 private:
  TestTables& ReplacedTables();

  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

}  // namespace velmora
