/*
 * Gives the dungeon rules their shared vocabulary: enumerations, limits, dictionary keys, table
 * ids and a lookup from a card's kind to its clip name. It holds no changing state; other code
 * compiles the values in. TableParams reads an enumeration's cell as an int and casts it, so an
 * enumerator's place in its list is what a row means, counted from 0 unless a number is given.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Enum.h"
#include "dungeon/AttributeDefine.h"

namespace velmora::pve {

// Tables and saved runs hold these enumerations as numbers: append, never reorder.
VELMORA_ENUM(EntityType, None, Hero, Monster, SinglePve, Attribute, Chest, Decoration, Equipment, Prop, Scroll, Misc,
             Attendant, Missile, Surface, Npc, Summoned);
VELMORA_ENUM(EntityState, None, Prepare, Battle, Die, Invalid);
VELMORA_ENUM(RemoveEntityType, None, ItemAddToBag, Talk, Skill, Behavior, Move);
// The same word has different numbers in neighbouring lists: Boss is 3 here and in MonsterType,
// RoundPriority and CardDefine, but 2 in TargetType; Elite is 2 in MonsterType, 4 in RoundPriority
// and 3 in TargetType. Convert between them by name, not by a cast.
VELMORA_ENUM(CampDefine, None, Hero, Attendant, Boss, Monster, Neutral);
VELMORA_ENUM(MonsterType, None, Normal, Elite, Boss);
VELMORA_ENUM(RoundPriority, None, Hero, Attandent, Boss, Elite, Monster);
VELMORA_ENUM(CardDefine, None, Hero, Attandent, Boss, Monster, Item, Surface, Chest, Decoration, Npc, Scroll);
// MaxNum, now 12, closes the list as a count of the values before it and is no kind of equipment.
// A new kind goes just before it, so that Head to Necklace keep 1 to 11.
VELMORA_ENUM(EquipmentType, None, Head, Clothes, Belt, Hand, Shoes, Weapon, Spcial, Cloak, Ring, Ornament, Necklace,
             MaxNum);
VELMORA_ENUM(EquipSpecialType, None, Hierarchy, Mosaics, WhiteDress, Compose);
VELMORA_ENUM(PveInstanceModeType, None, Endless, Normal, Daily);
// Starts at 1 and has no None, so a zero matches no name; Intelligence is 7.
VELMORA_ENUM(SettlementType, TravelDistance = 1, OrdinaryMonster, EliteMonster, BossMonster, EquipmentRating, Attack,
             Intelligence);

VELMORA_ENUM(TargetType, None, Enemy, Boss, Elite, Monster, Friend, Self, Attendant, FriendWithHp, AllEmenies, Hero,
             AllInPve, SingleFriend, OwnSide, MonsterNoBoss);
VELMORA_ENUM(SkillSource, None, NormalAttack, Scroll, Missile, Item, Trait, Monster);
VELMORA_ENUM(SkillType, None, Magic, Physical);
VELMORA_ENUM(SkillEffectType, None, Damage, Assist, Recover);
VELMORA_ENUM(SKillEffectSubType, None, Shield, Buff, DeBuff, Call);
VELMORA_ENUM(DamageType, None, Fire, Dirt, Ice, Wind, Light, Dark, Normal, Arrow, Survival, Conjure, Scarlet, Voodoo,
             AllScroll, Max);
VELMORA_ENUM(DamageSubType, None, Normal, Dodge, Crit, SuckBlood);
VELMORA_ENUM(TraitType, None, Immortality);
VELMORA_ENUM(EffectSource, None, Suit, Profession, Trait, Horadric, Rune, Runeword);
VELMORA_ENUM(AttributeChangeType, None, AddByValue, AddByPercent, SubtractByValue, SubtractByPercent, SetByValue);
VELMORA_ENUM(ValueChangeType, None, FixedValue, Percentage);
VELMORA_ENUM(ConsumeCoinsChannel, None, Store, Profession, All);
VELMORA_ENUM(CompareTypeDefine, None, Equal, NotEqual, More, MoreAndEqual, Less, LessAndEqual);

VELMORA_ENUM(DistributeItemType, None, ItemAddToBag, UnlimitedNum);
VELMORA_ENUM(AddEntityPosition, None, Front, Back, Random, Fix, Summoned);
VELMORA_ENUM(HandleScrollType, None, Use, Decompose);
VELMORA_ENUM(PveScrollQualityType, None, Normal, Elite, All);
VELMORA_ENUM(EntityProfessionSource, None, HeroSelf, OtherHero, College);
VELMORA_ENUM(BehaviorGroupEvent, None, Click, Use, Cast, Equip, Unequip, Obtain, Round, NPCAttChange);
// None has two uses: a behaviour that has not run yet, and an outcome that BehaviorBase::Run
// reports as Success without remembering it. Failure and Running both stop RunAll.
VELMORA_ENUM(BehaviorState, None, Success, Failure, Running);
// A group goes from None to Running or Handled, and once Handled it stays so until ResetState.
VELMORA_ENUM(BehaviorGroupState, None, Running, Handled);
// There is no None here: a zero-initialised value means NextLayer.
VELMORA_ENUM(EnterOtherLayerType, NextLayer, Interlayer);
VELMORA_ENUM(IconPathType, PveNpc, PveMonster);
VELMORA_ENUM(PveItemBagFormOpenType, None, Normal, SubmitItem, ComposeItem, SacrificeItem, InlayItem, SelectionRune,
             Profession, Attribute);

// Rows of the buff table.
VELMORA_ENUM(BuffCodeType, AddIntelligenceBuff = 2, FrozenStateBuff = 20000, AddCritRateBuff, ResurrectionState,
             ReducedShieldBuff, LifeShieldSkillState, DamnationState, PlagueState, EnchantmentState, LifeLinkState,
             DenseFogState, FiringState, ChangingSheepState, SpellStealState, FirstStrikeState, CollapseState,
             AddAttackBuff, ChangeAttributeSpecialState, PoisonCloudState = 30000, KulTirasBoss1ReducedShieldBuff,
             KulTirasBoss3AddAttackBuff, KulTirasKulTirasHeadOfOnyxiaCritBuff = 40000);

namespace PveDefine {

constexpr int PercentDefine = 100;
// The square of PercentDefine, 100 * 100. As an int64_t it widens an int that it is multiplied or
// divided with, but not a product of two ints worked out before it comes in.
constexpr int64_t PercentDefineSqrt = 10000;
// Also the size of HoradricSacrificeLootFixIds: a larger number without more ids there leaves
// zeros at its end, and a smaller one does not compile.
constexpr int MaxItemStarNum = 6;
constexpr int MaxCollegeLearnProfession = 9;
constexpr int InitCollegeLearnProfession = 3;
constexpr int CollegeProfessionCount = 3;
constexpr int ScrollGlobalCd = 5;
constexpr int ComposeNeedItemCount = 4;
constexpr int MailLetterContactsCount = 20;
constexpr int DecomposeEquipmentCount = 100;
constexpr int NpcStoreAncientCoinsMax = 300;
constexpr int MaxHoradricStaffLevel = 20;
constexpr int HoradicStaffLevelupStep = 2;
constexpr float MeteorSwarmSkillDelay = 0.3f;
constexpr float DeltaTimeForShowInstance = 0.2f;

// Keys of PveData::globalDictionary.
constexpr const char* SinglePve_UseSkillLevel = "SinglePve_UseSkillLevel";
// GlobalDictionaryBehavior writes to the same dictionary under whatever key its row gives, so a
// row with this text changes this value.
constexpr const char* Hero_LastDamageSkill = "Hero_LastDamageSkill";
constexpr const char* SacrificeItem_GiveItem = "SacrificeItem_GiveItem";
constexpr const char* NpcStoreAncientCoins = "NpcStoreAncientCoins";
constexpr const char* DecomposeEquipmentItemTime = "DecomposeEquipmentItemTime";

constexpr const char* TemporarilyPartDataName = "pve";

// The bag item that brings the hero back to life.
constexpr int DungeonScapegoatId = 1081001;

// What an ordinary sacrifice gives, by the stars of the item offered.
constexpr std::array<int, MaxItemStarNum> HoradricSacrificeLootFixIds = {1401004, 1401005, 1401006,
                                                                         1401007, 1401008, 1401009};

// The clip of a card that may be chosen as a skill's target; empty for the kinds that have none.
constexpr std::string_view CardAnimationDic(CardDefine card) {
  // The views point at string literals, which live as long as the program, so a caller may keep
  // them.
  switch (card) {
    case CardDefine::Hero: return "PveEntityInBattle_SkillTarget_Hero";
    case CardDefine::Attandent: return "PveEntityInBattle_SkillTarget_Attandent";
    case CardDefine::Monster: return "PveEntityInBattle_SkillTarget_Monster";
    case CardDefine::Boss: return "PveEntityInBattle_SkillTarget_Boss";
    // None, Item, Surface, Chest, Decoration, Npc and Scroll end here, and so does a kind added
    // later until it gets its own case.
    default: return {};
  }
}

}  // namespace PveDefine

// Rows that both the rules and the screens know by id.
constexpr int kNoviceDungeonId = 1031004;
constexpr int kGuidedDungeonId = 1034024;
constexpr int kFallbackDungeonId = 1033000;
constexpr int kSeaDaughterId = 1140136;
constexpr int kCollegeId = 1060015;
constexpr int kHoradricStaffId = 1071002;
constexpr int kFireBallSkillId = 10101;
constexpr int kBaseAttackSkillId = 10701;

// DRItem::Subtype of a prop that stands for an item of the main game.
constexpr int kSlgPropItemSubtype = 3;

}  // namespace velmora::pve
