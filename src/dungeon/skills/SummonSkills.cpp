// The skills that bring new entities onto the board.
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// What the description is given.
enum class Tells { CountAndName, Count, Nothing, Intelligence };

// Whether the newcomers appear with the skill's effect.
constexpr bool kWithEffect = true;
constexpr bool kPlain = false;

// One summoning skill as data: what it adds to the board, where, and how its description is
// filled. A new skill that only summons needs a row in kSummons and no class of its own.
struct Summons {
  const char* name;
  int entityTableId;
  // The number of separate add events that one cast sends, and for most rows also the number in
  // the description.
  int count;
  AddEntityPosition position;
  // Decides whether the skill's table id or -1 goes along with the newcomer.
  bool withEffect;
  // Steers Value and GetDesc only; it has no influence on what is summoned.
  Tells tells;
  // Has a default so that rows can leave it out; only the last row of the table sets it.
  bool remembersSummoner = false;
};

constexpr auto Front = AddEntityPosition::Front;
constexpr auto Back = AddEntityPosition::Back;
constexpr auto Random = AddEntityPosition::Random;

// The rows are positional: name, entity, count, position, effect, description and, if wanted, the
// summoner flag. Several skills may bring the same entity, as 1020420 does with counts of 4, 1 and
// 3. The table must outlive the skills, because each skill refers to its row instead of copying
// it.
constexpr Summons kSummons[] = {
    {"AnimalAttendantSkill", 1110205, 1, Back, kWithEffect, Tells::Nothing},
    {"Avalon1SummonentitySkill", 1020703, 2, Front, kWithEffect, Tells::CountAndName},
    {"Avalon2SummonentitySkill", 1020707, 2, Front, kWithEffect, Tells::CountAndName},
    {"Avalon3SummonentitySkill", 1020706, 1, Front, kWithEffect, Tells::CountAndName},
    {"Avalon4SummonentitySkill", 1020705, 2, Front, kWithEffect, Tells::CountAndName},
    {"Avalon5SummonentitySkill", 1020702, 2, Front, kWithEffect, Tells::CountAndName},
    {"Avalon6SummonentitySkill", 1020708, 2, Front, kWithEffect, Tells::CountAndName},
    {"BootyBay1SummonentitySkill", 1020605, 2, Front, kWithEffect, Tells::CountAndName},
    {"BootyBay2SummonentitySkill", 1020601, 2, Front, kWithEffect, Tells::CountAndName},
    {"BootyBay3SummonentitySkill", 1020610, 1, Front, kWithEffect, Tells::CountAndName},
    {"BootyBay4SummonentitySkill", 1020607, 2, Front, kWithEffect, Tells::CountAndName},
    {"BootyBay5SummonentitySkill", 1020604, 2, Front, kWithEffect, Tells::CountAndName},
    {"Boss1SummonEntitySkill", 1020111, 4, Front, kWithEffect, Tells::CountAndName},
    {"ConjureEarthElementalSkill", 1110202, 1, Back, kWithEffect, Tells::Nothing},
    {"ConjureFireElementalSkill", 1110201, 1, Back, kWithEffect, Tells::Nothing},
    {"ConjureMirrorSkill", 1110204, 1, Back, kWithEffect, Tells::Nothing},
    {"ConjureWindWrathTotemSkill", 1020111, 1, Back, kPlain, Tells::Intelligence},
    {"Crete1SummonentitySkill", 1020006, 2, Front, kWithEffect, Tells::CountAndName},
    {"Crete2SummonentitySkill", 1020012, 2, Front, kWithEffect, Tells::CountAndName},
    {"Crete3SummonentitySkill", 1020008, 1, Front, kWithEffect, Tells::CountAndName},
    {"Crete4SummonentitySkill", 1020015, 2, Front, kWithEffect, Tells::CountAndName},
    {"Crete5SummonentitySkill", 1020008, 2, Front, kWithEffect, Tells::CountAndName},
    {"DecorationKulTirasMatrixPunchograph3005ASummonSkill", 1140216, 1, Back, kPlain, Tells::Count},
    {"DecorationUndeadHallsSummonSkill", 1020114, 2, Front, kPlain, Tells::Nothing},
    {"Goblin1SummonentitySkill", 1020501, 2, Front, kWithEffect, Tells::CountAndName},
    {"Goblin2SummonentitySkill", 1020504, 1, Front, kWithEffect, Tells::CountAndName},
    {"JungleBear1SummonentitySkill", 1020523, 1, Front, kWithEffect, Tells::CountAndName},
    {"JungleBear2SummonentitySkill", 1020524, 1, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasBoss2Summon1Skill", 1020408, 1, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasBoss2SummonSkill", 1020420, 4, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasBoss3SummonEggSkill", 1020421, 2, Random, kWithEffect, Tells::CountAndName},
    {"KulTirasBoss3SummonTrueEggSkill", 1020422, 1, Random, kWithEffect, Tells::CountAndName},
    {"KulTirasMonster7Summon1Skill", 1020420, 1, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasMonster7Summon4Skill", 1020420, 3, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasMonster9Skill", 1020410, 1, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasMonsterEggSummonSkill", 1020402, 1, Front, kWithEffect, Tells::CountAndName},
    {"KulTirasTrueNonQuenchedAttendantSummonSkill", 1140201, 1, Front, kWithEffect, Tells::CountAndName},
    {"MSDogTrainerSummonEntitySkill", 1020513, 2, Front, kWithEffect, Tells::CountAndName},
    {"MSKinght1SummonEntitySkill", 1020514, 1, Front, kWithEffect, Tells::CountAndName},
    {"MSKinght2SummonEntitySkill", 1020515, 1, Front, kWithEffect, Tells::CountAndName},
    {"MonsterRadamentSummonSkill", 1020116, 2, Front, kPlain, Tells::CountAndName},
    {"MonsterSarcophagusSummonSkill", 1020114, 4, Front, kPlain, Tells::CountAndName},
    {"PirateAide1SummonEntitySkill", 1020051, 1, Front, kWithEffect, Tells::CountAndName},
    {"PirateAide2SummonEntitySkill", 1020052, 1, Front, kWithEffect, Tells::CountAndName},
    {"PropAttendantMisanSummonSkill", 1110100, 1, Back, kPlain, Tells::Count},
    {"PropAttendantNumberOneSummonSkill", 1110102, 1, Back, kPlain, Tells::Count},
    {"PropAttendantNumberTwoSummonSkill", 1110103, 1, Back, kPlain, Tells::Count},
    {"PropDeckardCainSummonSkill", 1140100, 1, Back, kPlain, Tells::Count},
    {"PropFaraSummonSkill", 1110101, 1, Back, kPlain, Tells::Count},
    {"PropGeglashSummonSkill", 1140102, 1, Back, kPlain, Tells::Count},
    {"PropGreizSummonSkill", 1140103, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasDeliciousSnakeSummonSkill", 1110301, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasDragonBabySummonSkill", 1110300, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasKulTirasHeadOfOnyxiaSkill", 1140200, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasNonQuenchedSwordSummonSkill", 1110302, 1, Front, kPlain, Tells::Count},
    {"PropKulTirasQuenchedSwordSummonSkill", 1140202, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasSMBlessing1SummonSkill", 1110304, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasSMBlessing2SummonSkill", 1110305, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasSMBlessing3SummonSkill", 1110306, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasSMBlessing4SummonSkill", 1110307, 1, Back, kPlain, Tells::Count},
    {"PropKulTirasTrueNonQuenchedSwordSummonSkill", 1110303, 1, Front, kPlain, Tells::Count},
    {"PropKulTirasWhitePunchCardSummonSkill", 1140215, 1, Back, kPlain, Tells::Count},
    {"Sindh1SummonentitySkill", 1020806, 2, Front, kWithEffect, Tells::CountAndName},
    {"Sindh2SummonentitySkill", 1020804, 2, Front, kWithEffect, Tells::CountAndName},
    {"Sindh3SummonentitySkill", 1020801, 1, Front, kWithEffect, Tells::CountAndName},
    {"Sindh4SummonentitySkill", 1020803, 2, Front, kWithEffect, Tells::CountAndName},
    {"Sindh5SummonentitySkill", 1020802, 2, Front, kWithEffect, Tells::CountAndName},
    {"WindfuryTotemSkill", 1110200, 1, Back, kWithEffect, Tells::Nothing},
    {"KulTirasMonster12Skill", 1020423, 4, Front, kWithEffect, Tells::CountAndName, true},
};

// Behaves as its table row says, and keeps nothing of its own beyond the reference to that row.
class SummonSkill final : public SkillBase {
 public:
  // Takes a pointer because SkillRegistry::Add receives and captures its arguments by value: a
  // Summons passed as such would arrive as a copy, not as the table's row. The pointer must not be
  // null, since it is dereferenced at once.
  explicit SummonSkill(const Summons* summons) : m_Summons(*summons) {}

 private:
  void Active(const Cast& cast) override {
    Pve& pve = *cast.caster.pve;
    // Each newcomer needs a setup of its own, because the setup is moved into the call. A count of
    // 4 therefore sends four events.
    for (int i = 0; i < m_Summons.count; ++i) {
      EntitySetupParam setup(pve, m_Summons.entityTableId);
      // Must be set before the setup is moved away below. Every newcomer gets its own record, made
      // while the caster is still at hand.
      if (m_Summons.remembersSummoner) setup.summoner = MakeRef<SummonerRecord>(cast.caster);
      // A table id of -1 stands for no skill, so the newcomer appears without the effect.
      pve.Board().SendAddEntityInBattle(std::move(setup), m_Summons.position, m_Summons.withEffect ? skillTableId : -1);
    }
  }

  // Serves the description alone: Active takes its numbers from the row and does not ask for this
  // value.
  int Value(EntityBase& caster) const override {
    if (m_Summons.tells == Tells::Intelligence) {
      // The damage and effect types are given here, so the caster's bonuses for conjuring
      // assistance count whatever types the skill's row has.
      return SkillMath(*this, caster)
          .Boost(AttributeDefine::Intelligence, DamageType::Conjure, SkillEffectType::Assist);
    }
    // The -1 is a filler for texts that state no number. Otherwise the count is returned, for
    // CountAndName as well: Boss1SummonEntitySkill gives 4.
    return m_Summons.tells == Tells::Nothing ? -1 : m_Summons.count;
  }

  std::string GetDesc(EntityBase& caster) const override {
    // The base version passes Value as the single argument, which suits the kinds that tell one
    // number or none.
    if (m_Summons.tells != Tells::CountAndName) return SkillBase::GetDesc(caster);
    // The count comes before the name, so the row's text must expect them in that order. For
    // Boss1SummonEntitySkill these are 4 and the name of entity 1020111. The caster plays no part.
    return config().Des.GetString(m_Summons.count, EntityHelper::GetEntityName(m_Summons.entityTableId));
  }

  // Not owned. It points into kSummons, which lasts as long as the program.
  const Summons& m_Summons;
};

}  // namespace

void RegisterSummonSkills(SkillRegistry& skills) {
  // The loop variable has to be a reference. With a copy, &summons would be the address of a local
  // that is gone after each pass, and the skills created later would read dead memory.
  for (const Summons& summons : kSummons) skills.Add<SummonSkill>(summons.name, &summons);
}

}  // namespace velmora::pve
