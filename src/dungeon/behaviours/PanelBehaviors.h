#pragma once

#include <map>
#include <vector>

#include "dungeon/behaviours/WaitingBehavior.h"
#include "dungeon/run/ClientEvents.h"

// The panels in which the player works on the bag and the professions.
namespace velmora::pve {

struct ComposeItemBehaviorParam final : BehaviorParam {
  // What the last composition made.
  std::vector<DistributeItemInfo> composeList;
  // For the screens.
  bool isComposeSuccess = false;
  std::map<int, int> itemsDic;
  PVE_SAVED(BehaviorParam, composeList);
};

// Takes any number of compositions, until the panel is closed.
class ComposeItemBehavior final : public PanelBehavior<TableBehavior, ComposeItemBehaviorParam, ComposeItemClientEvent,
                                                       ComposeItemFinishClientEvent> {
 public:
  static void ClientComposeItem(Pve& pve, const Ref<ComposeItemBehaviorParam>& record) { Show(pve, record); }
  static void ComposeItemComplete(Pve& pve, const Ref<ComposeItemBehaviorParam>& record) {
    pve.FireEvent(ComposeItemCompleteClientEvent{record});
  }

 private:
  BehaviorState OnAnswer(const ComposeItemFinishClientEvent& answer) override;
  bool ListensAfter(BehaviorState state) const override { return state != BehaviorState::Failure; }
};

struct SacrificeItemBehaviorParam final : BehaviorParam {
  // What the last sacrifice led to: the staff's serial id, or the table ids of the items given.
  std::vector<int> itemList;
  // Whether the staff gained a level.
  bool success = false;
  PVE_SAVED(BehaviorParam, itemList, success);
};

class SacrificeItemBehavior final : public PanelBehavior<TableBehavior, SacrificeItemBehaviorParam,
                                                         SacrificeItemClientEvent, SacrificeItemFinishClientEvent> {
 public:
  static void ClientSacrificeItem(Pve& pve, const Ref<SacrificeItemBehaviorParam>& record) { Show(pve, record); }
  static void SacrificeItemComplete(Pve& pve, const Ref<SacrificeItemBehaviorParam>& record) {
    pve.FireEvent(SacrificeItemCompleteClientEvent{record});
  }

 private:
  BehaviorState OnAnswer(const SacrificeItemFinishClientEvent& answer) override;
};

// The run leaves all of it to the screens.
struct OpenInlayUIFormBehaviorParam final : BehaviorParam {
  bool isOpenUIFromBag = false;
  int itemSerialId = 0;
  int runeId = 0;
  int runeSerialId = 0;
};

// The screen writes the rune into the socket. This takes it out of the bag and rolls the item's bonuses again.
class OpenInlayUIFormBehavior final : public PanelBehavior<TableBehavior, OpenInlayUIFormBehaviorParam,
                                                           OpenInlayUIFormClientEvent, InlayRunewordToItemEvent> {
 public:
  static void OpenInlayUIForm(Pve& pve, const Ref<OpenInlayUIFormBehaviorParam>& record) { Show(pve, record); }

 private:
  BehaviorState OnAnswer(const InlayRunewordToItemEvent& answer) override;
  bool ListensAfter(BehaviorState state) const override { return state != BehaviorState::Failure; }
};

VELMORA_ENUM(OpenProfessionDetailType, None, ItemBag, College);

struct OpenCollegeBehaviorParam final : BehaviorParam {
  // The college.
  int serialId = 0;
  // The offer.
  std::vector<int> professionTableIds;
  OpenProfessionDetailType openType = OpenProfessionDetailType::None;
  int level = 0;
  PVE_SAVED(BehaviorParam, serialId, professionTableIds, openType, level);
};

// An answer with `success` learns a profession; one with `isUpLevel` instead raises one that the hero has.
class OpenCollegeBehavior final : public PanelBehavior<TableBehavior, OpenCollegeBehaviorParam, OpenCollegeClientEvent,
                                                       OpenCollegeFinishClientEvent> {
 public:
  // Offers some of the hero's own professions, and then these.
  static Ref<OpenCollegeBehavior> Create(EntityBase& owner, const std::vector<int>& newProfessionIds);
  static void ClientOpenCollege(Pve& pve, const Ref<OpenCollegeBehaviorParam>& record) { Show(pve, record); }
  void Bind(EntityBase& owner) override;

 private:
  BehaviorState OnAnswer(const OpenCollegeFinishClientEvent& answer) override;
  bool Learn(HeroEntity& hero, int professionId, int coins);
  bool Raise(HeroEntity& hero, int professionId, int coins);
  bool CanPay(HeroEntity& hero, int cost, int coins);
};

}  // namespace velmora::pve
