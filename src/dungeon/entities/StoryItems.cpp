// The cards and items whose part in the story is written in code instead of in their rows.
#include "data/DungeonCodes.h"
#include "dungeon/Rules.h"
#include "dungeon/SavedCounts.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/run/HeroForStep.h"
#include "dungeon/traits/Conditions.h"

namespace velmora::pve {
namespace {

using enum BehaviorGroupEvent;

constexpr int kTaurenGreateAxeId = EnumValue(EntityCodeType::TaurenGreateAxeEquipment);
constexpr int kFeatherId = EnumValue(EntityCodeType::FeatherProp);
constexpr int kWhiteCattleId = EnumValue(EntityCodeType::WhiteCattleProp);
constexpr int kBackCityBookId = EnumValue(EntityCodeType::BackCityBookProp);
constexpr int kItemBagFormId = 9;

// Short forms for the behaviour lists below: Give hands out items by table id, Leave takes the
// owner's own card off the board.
Ref<BehaviorBase> Give(EntityBase& owner, std::vector<int> itemTableIds) {
  return DistributeItemBehavior::Create(owner, itemTableIds);
}

Ref<BehaviorBase> Leave(EntityBase& owner) { return RemoveEntityBehavior::Create(owner, owner.serialId); }

// Calls one of four townsfolk into the dungeon.
class BackCityBookProp final : public ItemBase {
  void Setup(const EntitySetupParam& setup) override {
    ItemBase::Setup(setup);
    // A click swaps the card for a book in the hero's hands. Its effect belongs to Use, which is a
    // separate event.
    Behaviors().AddBehaviors(Click, {Leave(*this), Give(*this, {kBackCityBookId})});
    Behaviors().AddBehaviors(Use, {InteractivePanelBehavior::Create(
                                      *this, "UIPrefabPveBackCityBookProp5",
                                      {Calls("UIPrefabPveBackCityBookProp1", EntityCodeType::FaraDecoration),
                                       Calls("UIPrefabPveBackCityBookProp2", EntityCodeType::DeckardCainDecoration),
                                       Calls("UIPrefabPveBackCityBookProp3", EntityCodeType::GeglashDecoration),
                                       Calls("UIPrefabPveBackCityBookProp4", EntityCodeType::GreizDecoration)})});
  }

  // Using the book up belongs to the button and not to the Use group, so opening the panel costs
  // nothing. The button also adds the chosen townsperson and closes the item bag.
  InteractivePanelButton Calls(const char* textKey, EntityCodeType entity) {
    return {textKey,
            {MakeBehavior<UseUpItemBehavior>(*this), AddEntityBehavior::Create(*this, EnumValue(entity)),
             CloseUIBehavior::Create(*this, kItemBagFormId)}};
  }
};

// Trades nine feathers, in any number of lots, for the white cattle.
class DaedalusDecoration final : public Hooked<DecorationBase, IAfterSubmitItem> {
  // The key of the count in the run's global dictionary. It belongs to the run and not to this
  // card, so feathers given to an earlier card of this kind still count.
  static constexpr const char* kFeathersGiven = "SubmitFeather";
  static constexpr int kFeathersWanted = 9;

  void Setup(const EntitySetupParam& setup) override {
    DecorationBase::Setup(setup);
    const SubmitItemBehavior::Texts texts{"PveInventorTip", "PveInventorDesc", "", "PveSubmitButton"};
    Behaviors().AddBehaviors(Click, {TalkPanelBehavior::Create(*this, "Daedalus", "给我足够多的羽毛，我带你飞"),
                                     SubmitItemBehavior::Create(*this, {kFeatherId}, texts)});

    // The condition is set up with this card as its owner before it is attached. It guards only
    // the second Click group; talking and submitting in the first stay open to a hero with too few
    // feathers.
    const auto enoughFeathers = MakeRef<GlobalDictionaryCondition>(kFeathersGiven, kFeathersWanted);
    enoughFeathers->Setup(*this);
    Behaviors().AddBehaviors(Click, {Give(*this, {kWhiteCattleId}), Leave(*this)})->AddCondition(enoughFeathers);
    // Needed to hear AfterSubmitItem, without which the count would not move.
    RegistTraitInterface();
  }

  void AfterSubmitItem(EntityBase& receiver, int, int itemCount) override {
    // Submissions to other cards are reported here too and must not be counted as feathers.
    if (&receiver != this) return;
    int& given = Data().globalDictionary[kFeathersGiven];
    // Lots add up: 4 feathers and later 5 make the 9 that the condition asks for.
    given = AddToCount(given, itemCount);
  }
};

// Trades the white cattle for the great axe.
class QueenNormalDecoration final : public DecorationBase {
  void Setup(const EntitySetupParam& setup) override {
    DecorationBase::Setup(setup);
    const SubmitItemBehavior::Texts texts{"PveQueenTip", "PveQueenDesc", "", "PveSubmitButton"};
    // The axe is passed to the submit behaviour instead of standing in the click list, which ties
    // it to handing over the cattle.
    Behaviors().AddBehaviors(
        Click, {TalkPanelBehavior::Create(*this, "Daedalus", "给我牛头，我要生儿子"),
                SubmitItemBehavior::Create(*this, {kWhiteCattleId}, texts, {Give(*this, {kTaurenGreateAxeId})}),
                Leave(*this)});
  }
};

// While it is worn, everyone on the board hits harder.
class TaurenGreateAxeEquipment final : public Hooked<EquipmentBase, IAttributeAddByValue> {
  static constexpr int kAttack = 10;

  // The entity asking is ignored, so monsters gain the 10 as well as the hero. An axe that lies in
  // a bag, or whose owner is not a hero, adds 0.
  int GetAttributeAddByValue(EntityBase&, AttributeDefine attribute) override {
    if (attribute != AttributeDefine::Attack) return 0;
    const auto wearer = GetOwner().As<HeroEntity>();
    return wearer && wearer->IsItemEquiped(*this) ? kAttack : 0;
  }
};

// The key of a pool in the run's data, then the text keys of the panel and of its only button.
struct Gift {
  const char* poolKey;
  const char* message;
  const char* button;
};

// Constants with static storage, because GiftDecoration takes a reference to one as its template
// argument. Each gift thus makes a class of its own.
constexpr Gift kPrincessGift{"Princess", "PvePrincessGift", "PvePrincessThanks"};
constexpr Gift kShipGift{"ShipOfTheseus", "PveItemDes01", "panel0012_btn1desc"};
constexpr Gift kCorpseGift{"WertherLeg", "panel0104_desc", "panel0114_btn1desc"};

// Offers one draw from a pool of the run, made when the card is.
template <const Gift& kGift>
class GiftDecoration final : public DecorationBase {
  void Setup(const EntitySetupParam& setup) override {
    DecorationBase::Setup(setup);
    const auto pool = FindValue(Data().globalDynamicRandomGroup, kGift.poolKey);
    // Drawn here in Setup and not on the click, so opening the panel does not roll again. A
    // missing pool counts as an empty draw.
    const auto gifts = pool ? pool->Random(*pve, LootGoodsType::Entity) : std::vector<int>();
    const auto group = Behaviors().AddBehaviors(Click, {});
    // With nothing drawn there is no panel, and a click just removes the card.
    if (!gifts.empty()) {
      group->AddBehavior(
          InteractivePanelBehavior::Create(*this, kGift.message, {{kGift.button, {Give(*this, gifts)}}}));
    }
    group->AddBehavior(Leave(*this));
  }
};

// Its offer is fixed when it is made.
class ProfessionCollege final : public DecorationBase {
  void Setup(const EntitySetupParam& setup) override {
    DecorationBase::Setup(setup);
    Behaviors().AddBehaviors(Click, {OpenCollegeBehavior::Create(*this, DrawNewProfessions()), Leave(*this)});
  }

  std::vector<int> DrawNewProfessions() {
    const auto pool = FindValue(Data().globalDynamicRandomGroup, "College");
    // Without a pool the hero is not even looked up. If either is missing, the college offers
    // nothing new.
    const auto hero = pool ? HeroForStep(*pve, "a college's new professions") : nullptr;
    if (!hero) return {};
    // This changes the run's own pool: a profession the hero has is gone from it for later
    // colleges too.
    for (const EntityProfession& known : hero->GetProfessions())
      pool->RemoveCell(LootGoodsType::Profession, known.professionTableId);

    // The draws come from a copy, so professions that are offered but not chosen remain in the
    // run's pool.
    DynamicRandomGroup copy = *pool;
    std::vector<int> ids;
    // Counts from the offers the hero already holds, so only the shortfall is drawn: with a limit
    // of 3 and 1 held, two draws are made. Draws are counted, not ids, so an empty draw leaves the
    // offer shorter.
    for (int offered = CountOf(hero->GetRandomProfessionList()); offered < PveDefine::CollegeProfessionCount;
         ++offered) {
      for (const int id : copy.Random(*pve, LootGoodsType::Profession)) ids.push_back(id);
    }
    return ids;
  }
};

}  // namespace

// The classes above are local to this file, so a new one must be added here to be found. The gift
// classes are instances of one template and are given their names by hand.
void RegisterStoryItems(ClassRegistry& classes) {
  classes
      .Add<BackCityBookProp, DaedalusDecoration, QueenNormalDecoration, TaurenGreateAxeEquipment, ProfessionCollege>();
  classes.AddAs<GiftDecoration<kPrincessGift>>({"AdriersPrincessDecoration"});
  classes.AddAs<GiftDecoration<kShipGift>>({"ShipOfTheseusDecoration"});
  classes.AddAs<GiftDecoration<kCorpseGift>>({"WertherCorpseDecoration"});
}

}  // namespace velmora::pve
