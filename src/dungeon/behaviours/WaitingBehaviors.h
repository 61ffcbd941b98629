#pragma once

#include <string>
#include <vector>

#include "dungeon/behaviours/WaitingBehavior.h"
#include "dungeon/run/ClientEvents.h"

namespace velmora::pve {

VELMORA_ENUM(OpenInteractivePanelType, Normal, SeaDaughter, PveBattleBuff, AttributeAdditve, Rummaging, Store, College);

struct InteractivePanelButton {
  std::string textLocalizationKey;
  Behaviors behaviors;
  PVE_FIELDS(textLocalizationKey, behaviors);
};

struct InteractivePanelBehaviorParam final : BehaviorParam {
  // Of the owner.
  int tableId = 0;
  EntityType entityType = EntityType::None;
  std::string messageLocalizationKey;
  std::vector<InteractivePanelButton> buttons;
  OpenInteractivePanelType openType = OpenInteractivePanelType::Normal;
  PVE_SAVED(BehaviorParam, tableId, entityType, messageLocalizationKey, openType, buttons);
};

// A text and up to four buttons. It runs the behaviours of the chosen button as its own.
class InteractivePanelBehavior final
    : public PanelBehavior<TableBehavior, InteractivePanelBehaviorParam, InteractivePanelClientEvent,
                           InteractivePanelFinishClientEvent> {
 public:
  static Ref<InteractivePanelBehavior> Create(EntityBase& owner, std::string messageKey,
                                              std::vector<InteractivePanelButton> buttons);
  static void ClientInteractivePanel(Pve& pve, const Ref<InteractivePanelBehaviorParam>& record) { Show(pve, record); }

  void Bind(EntityBase& owner) override;
  BehaviorState Run() override;

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState OnAnswer(const InteractivePanelFinishClientEvent& answer) override;
  bool IsAnswered() const override;
  void ResetState() override;
  void Restore() override { ForEachNested(&BehaviorBase::Restore); }
  void Retire() override { ForEachNested(&BehaviorBase::Retire); }
  void ForEachNested(void (BehaviorBase::*method)());

  int m_ChosenButton = -1;
  PVE_SAVED(PanelBehavior, m_ChosenButton);
};

struct SubmitItemBehaviorParam final : BehaviorParam {
  // Who asks.
  int serialId = 0;
  std::string tipText;
  std::string descText;
  std::string traitText;
  std::string buttonText;
  // The table ids that are accepted.
  std::vector<int> items;
  // What follows a successful submission.
  Behaviors behaviors;
  PVE_SAVED(BehaviorParam, serialId, tipText, descText, traitText, buttonText, items, behaviors);
};

// Asks for items out of the bag. A cancelled panel arrives as an item that the hero does not have.
class SubmitItemBehavior final
    : public PanelBehavior<BehaviorBase, SubmitItemBehaviorParam, SubmitItemClientEvent, SubmitItemFinishClientEvent> {
 public:
  // Keys of the texts; an empty one leaves its line empty.
  struct Texts {
    const char* tip;
    const char* description;
    const char* trait;
    const char* button;
  };

  static Ref<SubmitItemBehavior> Create(EntityBase& owner, std::vector<int> items, const Texts& texts,
                                        Behaviors followUps = {});
  static void ClientSubmitItem(Pve& pve, const Ref<SubmitItemBehaviorParam>& record) { Show(pve, record); }
  BehaviorState Run() override;

 private:
  BehaviorState OnAnswer(const SubmitItemFinishClientEvent& answer) override;
  bool Accepts(const ItemBase& item) const;
  void ResetState() override;
};

struct TalkPanelItem {
  int entityConfigId = 0;
  std::string talker;
  std::string message;
  PVE_FIELDS(entityConfigId, talker, message);
};

struct TalkPanelBehaviorParam final : BehaviorParam {
  std::vector<TalkPanelItem> talkPanelItems;
  PVE_SAVED(BehaviorParam, talkPanelItems);
};

class TalkPanelBehavior final
    : public PanelBehavior<BehaviorBase, TalkPanelBehaviorParam, TalkPanelClientEvent, TalkPanelFinishClientEvent> {
 public:
  static Ref<TalkPanelBehavior> Create(EntityBase& owner, std::string talker, std::string message);
  static void ClientTalkPanel(Pve& pve, const Ref<TalkPanelBehaviorParam>& record) { Show(pve, record); }

 private:
  BehaviorState OnAnswer(const TalkPanelFinishClientEvent&) override { return BehaviorState::Success; }
};

struct ThreeChooseOneBehaviorParam final : BehaviorParam {
  // One DRLootweight row for each choice.
  std::vector<int> lootWeightIds;
  PVE_SAVED(BehaviorParam, lootWeightIds);
};

// The player picks a place to search, and gets one entry of its row, whatever the weights.
class ThreeChooseOneBehavior final : public PanelBehavior<TableBehavior, ThreeChooseOneBehaviorParam,
                                                          ThreeChooseOneClientEvent, ThreeChooseOnePveEvent> {
 public:
  static void OnOpenThreeChooseOneUI(Pve& pve, const Ref<ThreeChooseOneBehaviorParam>& record) { Show(pve, record); }

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState OnAnswer(const ThreeChooseOnePveEvent& answer) override;
  void Grant(EntityBase& owner, int goodsType, int id);
};

// A scroll's skill, at a target that the player chooses.
class UseSkillBehavior final : public WaitingBehavior<TableBehavior, UseSkillFinishClientEvent> {
 public:
  int GetSkillTableId() const { return skillTableId; }

 private:
  void Ask() override;
  BehaviorState OnAnswer(const UseSkillFinishClientEvent& answer) override;

  int skillTableId = 0;
  PVE_PARAMS(skillTableId);
};

// Waits for the settlement panel, whose event carries nothing.
class OpenSettlementUIBehavior final : public WaitingBehavior<TableBehavior, OpenSettlementFinishToPveEvent> {
 public:
  static void ClientOpenSettlementUI(Pve& pve) { pve.FireEvent(OpenSettlementUIClientEvent()); }

 private:
  void Ask() override { ClientOpenSettlementUI(*pve); }
  BehaviorState OnAnswer(const OpenSettlementFinishToPveEvent& answer) override { return SuccessIf(answer.success); }
};

}  // namespace velmora::pve
