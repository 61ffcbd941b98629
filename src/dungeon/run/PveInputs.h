#pragma once

#include <map>

namespace velmora::pve {

class Pve;

// The player's inputs, as the screens hand them to the run. They are accepted, and journalled, only while
// PveData::waitForPlayer is set. A click and a cast use up the turn.
class PveInputs {
 public:
  explicit PveInputs(Pve& run) : m_Run(run) {}
  PveInputs(const PveInputs&) = delete;
  PveInputs& operator=(const PveInputs&) = delete;

  void SendClickItemEventToPve(int itemSerialId, bool isAutoClick = false);
  void SendItemCastEventToPve(bool success, int itemSerialId);
  void SendUseSkillEventToPve(bool success, int targetSerialId);
  void SendNextRowToPve();
  void SendReviveClientToPveEvent();
  void SendUseItemEventToPve(int itemSerialId);
  void SendEquipItemEventToPve(int itemSerialId);
  void SendUnequipItemEventToPve(int itemSerialId);
  void SendDecomposeItemEventToPve(int itemSerialId, int count);
  void SendDecomposeSkillEventToPve(int skillSerialId, int count);
  void SendNpcAttChangeToPve(int npcSerialId);
  void SendInteractivePanelFinishEventToPve(bool success, int index);
  void SendSubmitItemFinishEventToPve(bool success, int itemSerialId, int count);
  void SendLearnProfessionEventToPve(bool success, int professionTableId, int professionAttributeTableId);
  void SendOpenCollegeFinishClientEvent(bool success, int professionTableId, bool isUp);
  void SendComposeItemFinishClientEvent(bool success, const std::map<int, int>& commitItems);
  void SendSacrificeItemFinishClientEvent(bool success, int sacrificeItemSerialId);
  void SendOpenStoreFinishClientEvent(bool success, int itemSerialId);
  void SendInlayRunewordToItemClientEvent(int runeTableId, int runeSerialId, bool isSuccess, int equipmentId);
  void SendThreeChooseOneToPveEvent(bool success, int lootWeightId);
  void SendOpenSettlementFinishClientEvent(bool success);
  void SendBossSkillEffectToPveEvent(int bossSerialId, int skillTableId, int effectTableId);
  void SendRotateEventToPve(int cardSerialId);
  void SendQuornvelKillBossClientEvent(int bossSerialId);
  // Cancels a waiting inlay whoever's turn it is, and is not journalled.
  void SendCloseOpenInlayUIBehavior();

 private:
  template <class E>
  void Accept(E input, bool endsTurn = false);

  Pve& m_Run;
};

}  // namespace velmora::pve
