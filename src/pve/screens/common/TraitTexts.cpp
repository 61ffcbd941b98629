/*
 * Writes the description of a trait whose class needs more than its table row, by filling the
 * row's tip template with names and numbers. A map from class name to builder function, made once,
 * holds the recipes; SpecialTraitDesc looks up the trait's class, fetches its row and runs the
 * builder. Builders read the row's Params by position, and a position can mean different things
 * from class to class.
 */
#include "pve/screens/common/TraitTexts.h"

#include <functional>
#include <map>

#include "base/Parse.h"
#include "data/rows/DRTrait.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/traits/TraitBase.h"

namespace velmora {
namespace {

using namespace pve;

// Reads a parameter as a number; one that is absent or does not parse counts as 0, so short rows
// need no check by the caller.
int Param(const std::vector<std::string>& params, size_t index) {
  return index < params.size() ? TryParse<int>(params[index]).value_or(0) : 0;
}

std::string Text(const std::vector<std::string>& params, size_t index) {
  return index < params.size() ? params[index] : "";
}

std::string AttributeName(const std::vector<std::string>& params) {
  return EntityHelper::GetAttributeName(static_cast<AttributeDefine>(Param(params, 0)));
}

std::string TargetName(const std::vector<std::string>& params) {
  return EntityHelper::GetTargetTypeName(static_cast<TargetType>(Param(params, 2)));
}

std::string SkillDesc(const TraitBase& trait, int skillId) {
  const auto owner = trait.GetOwner();
  return owner ? EntityHelper::GetSkillDesc(*owner, skillId) : "";
}

using Builder = std::function<std::string(const TraitBase&, const DRTrait&)>;

const std::map<std::string, Builder, std::less<>>& TraitDescFunction() {
  // Made on the first call and never deleted, so it stays usable while other statics are being
  // destroyed at exit.
  static const auto* const builders = [] {
    auto* table = new std::map<std::string, Builder, std::less<>>();
    const auto& tips = [](const DRTrait& row) { return row.InstanceTips; };
    (*table)["AttributeAddByValueTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      const auto& params = row.Params;
      const bool percent = EntityHelper::IsAttributeShowPercent(static_cast<AttributeDefine>(Param(params, 0)));
      // With "20" as the second parameter the text gets "20%" for an attribute shown in percent
      // and "20" for another.
      return tips(row).GetString(AttributeName(params), Text(params, 1) + (percent ? "%" : ""), TargetName(params));
    };
    (*table)["AttributeAddByPercentTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      const auto& params = row.Params;
      return tips(row).GetString(AttributeName(params), Text(params, 1) + "%", TargetName(params));
    };
    (*table)["AttributeAddByPercentWithFriendCountInVisionTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      return tips(row).GetString(AttributeName(row.Params), Text(row.Params, 1));
    };
    // Four classes share this builder: the first parameter is the skill's id, the second a figure
    // shown as a percentage. The skill's own description follows, or nothing when the trait has no
    // owner.
    const Builder appended = [tips](const TraitBase& trait, const DRTrait& row) {
      const int skill = Param(row.Params, 0);
      return tips(row).GetString(EntityHelper::GetSkillName(skill), Text(row.Params, 1) + "%") +
             SkillDesc(trait, skill);
    };
    for (const auto* name : {"UseSkillBeforeEntityDieTrait", "FriendAppendSkillTrait", "AppendSkillAfterAttackTrait",
                             "AppendSkillAfterDamageTrait"}) {
      (*table)[name] = appended;
    }
    (*table)["UseSkillOnSingleEntityStartRoundTrait"] = [tips](const TraitBase& trait, const DRTrait& row) {
      const int skill = Param(row.Params, 0);
      return tips(row).GetString(EntityHelper::GetRound(trait), EntityHelper::GetSkillName(skill)) +
             SkillDesc(trait, skill);
    };
    return table;
  }();
  return *builders;
}

}  // namespace

std::string SpecialTraitDesc(const TraitBase& trait) {
  const auto& builders = TraitDescFunction();
  const auto builder = builders.find(trait.ClassName());
  if (builder == builders.end()) return "";
  const auto row = TableMgr::GetDataRow<DRTrait>(trait.tableId);
  return row ? builder->second(trait, *row) : "";
}

}  // namespace velmora
