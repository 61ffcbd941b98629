#pragma once

#include <string>
#include <vector>

#include "data/support/TestTables.h"
#include "game/support/GameFixture.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "ui/FormId.h"

namespace velmora {

// Every model, over the sample tables and without any forms. Replace the tables you need, then call LogIn.
class ModelFixture : public GameFixture {
 public:
  static constexpr int64_t kPlayerId = 7001;

 protected:
  ModelFixture();
  ~ModelFixture() override;

  template <class T>
  static T& Get() {
    return ModelManager::Get<T>();
  }

  // The least that logs in without a complaint.
  static Msg::NsRespondUserInfo Snapshot();
  // Creates the models if need be, and delivers the snapshot and its events. What it has sent is forgotten.
  void LogIn(const Msg::NsRespondUserInfo& snapshot = Snapshot());
  // Receives a message in the Protocol Buffers text format, "NsError errCode: 1050", and delivers its events.
  void Push(const std::string& text);

  // Notes the names of these events in m_Events as they are delivered.
  template <class... Events>
  void Trace() {
    (m_Scope.Subscribe<Events>(this, [this](const Events&) { NoteEvent(TypeName<Events>()); }), ...);
  }

  static int Badge(Msg::ERedDotId id);
  bool HasAskedFor(FormId form) const;
  // The texts of these keys are the keys themselves.
  static void KeysAsTexts(const std::vector<std::string>& keys);

  TestTables m_Tables{TestTables::Sample};
  std::vector<std::string> m_Events;
  std::vector<std::string> m_Toasts;

 private:
  void NoteEvent(std::string_view typeName);
};

}  // namespace velmora
