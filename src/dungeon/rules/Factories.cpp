/*
 * Makes entities, dungeons, skills, conditions, behaviours and traits from table rows. Except for
 * the hero, whose class is fixed, the row's CodeType names a registered class, and the new object
 * is then set up from the row or the caller's values. Entities fall back on a default class for
 * their kind and dungeons on SinglePve, while the others have no fallback. Apart from
 * CreateInstance, a factory that fails returns null, so its callers have to check.
 */
#include "dungeon/Rules.h"
#include "dungeon/run/SinglePve.h"

namespace velmora::pve::EntityHelper {
namespace {

// The class of an entity whose row names none.
std::string_view DefaultClassOf(EntityType type) {
  switch (type) {
    case EntityType::Monster: return "DefaultMonster";
    case EntityType::Attribute: return "DefaultAttributeItem";
    case EntityType::Chest: return "DefaultChest";
    case EntityType::Decoration: return "DefaultDecoration";
    case EntityType::Equipment: return "DefaultEquipment";
    case EntityType::Prop: return "DefaultProp";
    case EntityType::Scroll: return "DefaultScroll";
    case EntityType::Attendant: return "DefaultAttendant";
    case EntityType::Missile: return "DefaultMissile";
    case EntityType::Surface: return "DefaultSurface";
    case EntityType::Npc: return "DefaultNpc";
    default: return "";
  }
}

// Logs a name that is not registered, so callers only have to pass the null on.
template <class T>
Ref<T> CreateNamed(std::string_view name) {
  auto object = ClassRegistry::Instance().Create<T>(name);
  if (!object) PveLog::Error("找不到类型 {0}", name);
  return object;
}

template <class Row>
void ReportBadParams(const Row& row) {
  PveLog::Error("{0} cannot be made from the parameters of row {1}.", row.CodeType, row.Id);
}

}  // namespace

Ref<ItemBase> CreateEntity(const EntitySetupParam& setup) {
  const auto row = TableMgr::GetDataRow<DREntity>(setup.tableId);
  if (!row) {
    // An id of 0 names no entity, and asks for none.
    if (setup.tableId != 0) PveLog::Error("Entity {0} has no row, so none is made.", setup.tableId);
    return nullptr;
  }
  const std::string_view defaultClass = DefaultClassOf(static_cast<EntityType>(row->SubType));
  // Asked of the registry directly, because a miss is no error yet: the default class for the kind
  // is tried next, and only its failure is logged.
  auto entity = ClassRegistry::Instance().Create<ItemBase>(row->CodeType);
  if (!entity) entity = CreateNamed<ItemBase>(defaultClass);
  if (entity) {
    entity->Setup(setup);
  } else {
    PveLog::Error("无法找到codeType。{0} defaultType {1}", GetEntityTableInfo(setup.tableId),
                  defaultClass.empty() ? "null" : defaultClass);
  }
  return entity;
}

Ref<ItemBase> CreateEntity(Pve& pve, int tableId) { return CreateEntity(EntitySetupParam(pve, tableId)); }

Ref<HeroEntity> CreateHeroEntity(const EntitySetupParam& setup, int blood, int attack, int intelligence) {
  // The row only has to exist; its CodeType plays no part for a hero.
  if (!TableMgr::GetDataRow<DREntity>(setup.tableId)) return nullptr;
  const auto hero = MakeRef<HeroEntity>();
  // The figures go in before Setup, so that they are in place when it runs.
  hero->SetBloodAttackIntel(blood, attack, intelligence);
  hero->Setup(setup);
  return hero;
}

bool IsInstance(int tableId) {
  // The kind alone is not enough: the entity's SubId must also lead to an existing DRInstance row.
  return GetEntityType(tableId) == EntityType::SinglePve && GetEntityDefineTable<DRInstance>(tableId);
}

Ref<SinglePve> CreateInstance(Pve& pve, int tableId) {
  // It uses up a serial id like any entity, though it bears none.
  pve.NextSerialId();
  // The row is used without a check, which is why the id must have passed IsInstance first.
  auto instance = ClassRegistry::Instance().Create<SinglePve>(TableMgr::GetDataRow<DREntity>(tableId)->CodeType);
  if (!instance) instance = MakeRef<SinglePve>();
  instance->Setup(pve, tableId);
  return instance;
}

Ref<SkillBase> CreateSkill(int casterSerialId, int skillTableId, SkillSource source, int sourceEx, bool isAppendSkill) {
  const auto row = TableMgr::GetDataRow<DRPveskill>(skillTableId);
  // A missing row ends quietly, while a class that is not registered is logged below.
  if (!row) return nullptr;
  const auto skill = SkillRegistry::Instance().Create(row->Codetype);
  if (!skill) {
    PveLog::Error("无法找到技能codeType。{0} tableId {1}", row->Codetype, skillTableId);
    return nullptr;
  }
  // Set before Setup, so that the skill already knows it when it is set up.
  skill->isAppendSkill = isAppendSkill;
  skill->Setup(casterSerialId, skillTableId, source, sourceEx);
  return skill;
}

Ref<Condition> CreateCondition(const IPveEntity& owner, int tableId) {
  const auto row = TableMgr::GetDataRow<DRCondition>(tableId);
  const auto condition = row ? ClassRegistry::Instance().Create<Condition>(row->CodeType) : nullptr;
  // A missing row and an unknown class both arrive here as null and share one error line.
  if (!condition) {
    PveLog::Error("无法找到条件codeType。{0} tableId {1}", row ? row->CodeType : "", tableId);
    return nullptr;
  }
  // Parameters are read before Setup, so a condition with bad ones is dropped without ever being
  // tied to the owner.
  if (!condition->ReadParams(row->Params)) {
    ReportBadParams(*row);
    return nullptr;
  }
  condition->Setup(owner);
  return condition;
}

Ref<BehaviorBase> CreateBehavior(EntityBase& owner, int tableId) {
  const auto row = TableMgr::GetDataRow<DRBehavior>(tableId);
  const auto behavior = row ? CreateNamed<TableBehavior>(row->CodeType) : nullptr;
  if (!behavior) return nullptr;
  // The owner is bound first, so it is known while Setup reads the parameters. If Setup fails, the
  // behaviour is not handed out.
  behavior->Bind(owner);
  if (behavior->Setup(owner, row->Params)) return behavior;
  ReportBadParams(*row);
  return nullptr;
}

Ref<TraitBase> CreateTrait(const IPveEntity& owner, int tableId, EffectSource source, int sourceParam) {
  const auto row = TableMgr::GetDataRow<DRTrait>(tableId);
  // Stealth is only a label on the card.
  const auto trait = row && row->CodeType != "StealthTrait" ? CreateNamed<TraitBase>(row->CodeType) : nullptr;
  // A missing row and the stealth label get here without an error line; an unknown class has
  // already been logged by CreateNamed.
  if (!trait) return nullptr;
  if (!trait->ReadParams(row->Params)) {
    ReportBadParams(*row);
    return nullptr;
  }
  trait->Setup(*owner.pve, owner.serialId);
  trait->tableId = tableId;
  trait->effectSource = source;
  trait->effectSourceParam = sourceParam;
  // Runs once the table id and the source are filled in, so a trait can rely on them there. Its
  // conditions are added only afterwards and cannot be counted on yet.
  trait->OnSetup();
  for (const int conditionId : row->Condition) {
    // An id of 0 is an empty slot. A condition that cannot be made is left out, and the trait is
    // still returned.
    if (auto condition = conditionId != 0 ? CreateCondition(owner, conditionId) : nullptr)
      trait->AddCondition(std::move(condition));
  }
  return trait;
}

void GiveTrait(ITraitEntity& owner, int tableId, EffectSource source, int sourceParam) {
  // Negative ids are turned away as well as 0, before they could cause an error line.
  if (tableId <= 0) return;
  if (const auto trait = CreateTrait(owner, tableId, source, sourceParam)) owner.AddTrait(trait);
}

}  // namespace velmora::pve::EntityHelper
