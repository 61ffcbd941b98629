#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "dungeon/AttributeDefine.h"
#include "dungeon/run/ClientEvents.h"
#include "dungeon/run/EventManager.h"
#include "dungeon/run/IPveClient.h"

namespace velmora {

class PveBattleFormController;
class Text;

namespace pve {
class EntityBase;
class IPveEntity;
class ItemBase;
enum class AttributeDefine : int32_t;
}  // namespace pve

// The battle screen's side of a run. It queues what the run wants shown and hands each event to the open battle
// screen; it keeps the journal of the player's inputs that the next stage report carries.
class PveClient final : public pve::IPveClient {
 public:
  PveClient();

  // The battle screen, looked up when first needed.
  Ptr<PveBattleFormController> ClientController();
  // The screen that makes the client knows it before its form counts as open.
  void SetController(PveBattleFormController& screen);

  void InitBattleEvent() override;
  void UpdateEvent() override { m_EventManager.Update(); }
  void FireEventNow(const pve::BaseEvent& event) override { m_EventManager.FireNow(event); }
  void FireEvent(pve::BaseEvent event) override { m_EventManager.Fire(std::move(event)); }
  void RestorePveClient(pve::Pve& restored) override;
  void Record(std::string input) override { PveEventRecords.push_back(std::move(input)); }

  void ShutdownEvent() { m_EventManager.Shutdown(); }
  int EventCount() const { return m_EventManager.EventCount(); }

  // The inputs since the last stage report, oldest first.
  std::vector<std::string> PveEventRecords;

  // Texts and pictures that the board and the dungeon's panels share.

  // "Fire", "Dirt" and so on for a scroll's damage type, else empty.
  static std::string GetScrollImageExt(int tableId);
  static std::string GetScrollBgPath(int tableId);
  static std::string GetScrollRingBgPath(int tableId);
  // Above the entity's lasting value the text is high-coloured, below it low-coloured, else white.
  static void ResetAttributeTextColor(const Handle<Text>& text, const pve::EntityBase* entity, int finalValue,
                                      pve::AttributeDefine attributeDefine);
  // "count/most", coloured once the bag holds the most it can.
  static void UpdateScrollCount(const pve::EntityBase& hero, const pve::ItemBase& scroll, const Handle<Text>& text);
  // The stages of the equipment that grows with its level.
  static std::string GetHoradricDesc(int itemTableId, int level);

 private:
  Handle<PveBattleFormController> m_PveBattleFormController;
  pve::EventManager m_EventManager;
};

}  // namespace velmora
