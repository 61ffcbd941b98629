/*
 * Turns table ids into names, descriptions and pictures for display. Names and textures of
 * entities share one lookup, GetEntityAvatarOrSlgProp, which finds either an avatar card or an slg
 * prop; most other texts go through TextOf. A missing row is answered with a fallback instead of a
 * failure, and several of the functions log it as well.
 */
#include "dungeon/Rules.h"

namespace velmora::pve::EntityHelper {
namespace {

template <class Row>
std::string TextOf(int id, LocalizedString Row::*column) {
  const auto row = TableMgr::GetDataRow<Row>(id);
  // The key is checked first, so a row whose text was left blank isn't sent to the localization.
  return row && !((*row).*column).key.empty() ? ((*row).*column).GetString() : "";
}

}  // namespace

// Fills at most one of its two results. An item of the slg prop subtype returns null and sets
// slgProp; other entities return their card and leave slgProp null. A null return alone is
// therefore no failure, and callers must look at both.
Ptr<const DRAvatarcards> GetEntityAvatarOrSlgProp(int tableId, Ptr<const DRSlgprop>& slgProp) {
  // Cleared first, so that a value the caller had there before can't pass for a result.
  slgProp = nullptr;
  const auto entity = TableMgr::GetDataRow<DREntity>(tableId);
  if (!entity) {
    PveLog::Error("未在实体表中找到实体ID =  {0}", tableId);
    return nullptr;
  }
  const auto item =
      entity->SubType == EnumValue(EntityType::Prop) ? TableMgr::GetDataRow<DRItem>(entity->SubId) : nullptr;
  if (!item || item->Subtype != kSlgPropItemSubtype) return TableMgr::GetDataRow<DRAvatarcards>(entity->AvatarId);
  slgProp = TableMgr::GetDataRow<DRSlgprop>(item->SubtypeId);
  return nullptr;
}

std::string GetEntityName(int tableId) {
  Ptr<const DRSlgprop> prop;
  const auto card = GetEntityAvatarOrSlgProp(tableId, prop);
  const std::string name = card ? card->Name.GetString() : prop ? prop->Name.GetString() : "";
  if (name.empty()) PveLog::Error("tableId {0} 的实体没有名字", tableId);
  return name;
}

std::string GetEntityTableInfo(int tableId) { return Format("{0} {1}", tableId, GetEntityName(tableId)); }

std::string GetEntityTexture(int tableId) {
  Ptr<const DRSlgprop> prop;
  const auto card = GetEntityAvatarOrSlgProp(tableId, prop);
  return card ? card->Texture : prop ? prop->Texture : "";
}

std::string GetBuffName(int buffTableId) { return TextOf(buffTableId, &DRBuff::BuffName); }

// Only the types up to Hero have a name.
std::string GetTargetTypeName(TargetType targetType) {
  // Relies on the order of the enum: a type placed between Enemy and Hero needs a text under
  // PveSkillTargetType followed by its number.
  if (targetType < TargetType::Enemy || targetType > TargetType::Hero) return "";
  return LocalizedString(Format("PveSkillTargetType{0}", EnumValue(targetType))).GetString();
}

std::string GetAttributeName(AttributeDefine attribute) {
  return TextOf(EnumValue(attribute), &DREntityattributes::Des);
}

bool IsAttributeShowPercent(AttributeDefine attribute) {
  const auto row = TableMgr::GetDataRow<DREntityattributes>(EnumValue(attribute));
  return row && row->Percent == 1;
}

std::string GetSkillName(int skillTableId) {
  const std::string name = TextOf(skillTableId, &DRPveskill::Name);
  if (name.empty()) PveLog::Error("技能 {0} 没有配置名字", skillTableId);
  return name;
}

std::string GetSkillDesc(EntityBase& caster, int skillTableId) {
  // The skill is built only to be asked for its description and is not cast.
  const auto skill = CreateSkill(caster.serialId, skillTableId, SkillSource::None, -1, false);
  return skill ? skill->GetDesc(caster) : "";
}

std::string GetTraitName(int traitTableId) { return TextOf(traitTableId, &DRTrait::Name); }

Ptr<const DRAvatarcards> GetProfessionAttributeAvatar(int professionAttributeId) {
  const auto step = TableMgr::GetDataRow<DRProfessionattribute>(professionAttributeId);
  const auto card = step ? TableMgr::GetDataRow<DRAvatarcards>(step->AvatarId) : nullptr;
  // The log shows -1 when the step itself is missing, and otherwise the avatar id that has no
  // card.
  if (!card)
    PveLog::Error("无法找到professionattributeId {0} 的avatar {1}", professionAttributeId, step ? step->AvatarId : -1);
  return card;
}

Ptr<const DRAvatarcards> GetProfessionAvatarcardsById(int professionId) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  // The step to show is named by the row's ProfessionId column, not by the id passed in. A missing
  // profession gives null without a log entry, while a missing step or card is logged by the call.
  return profession ? GetProfessionAttributeAvatar(profession->ProfessionId) : nullptr;
}

}  // namespace velmora::pve::EntityHelper
