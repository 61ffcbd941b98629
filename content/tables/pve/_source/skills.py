"""Skills and the buffs they leave. A skill's numbers are in its class; the row says whom it hits and how it looks."""
from rows import *
from rows import Effect as E, School as S, Target as T

SCHOOL_COLOURS = {S.Fire: "ember", S.Dirt: "sand", S.Ice: "sea", S.Wind: "teal", S.Light: "gold", S.Dark: "violet",
                  S.Scarlet: "red", S.Survival: "moss", S.Voodoo: "violet", S.Conjure: "teal"}

for number, name in enumerate(["an enemy", "the boss", "an elite", "a monster", "a friend", "itself", "a companion",
                               "a friend", "all enemies", "the captain"], 1):
    text(f"PveSkillTargetType{number}", name)

SHIELD, BOON, BANE = 1, 2, 3
_MARKS = {}
_MARK_EFFECTS = {SHIELD: "EFF_PveShield", BOON: "EFF_PveBoon", BANE: "EFF_PveBane"}


def _buff(id, code, name, description, icon, mark, rounds):
    _MARKS[id] = mark
    add("Buff", id, Codetype=code, RoundNum=rounds, BuffMark=mark, BuffName=text(f"PveBuff{id}", name),
        BuffDes=text(f"PveBuff{id}Des", description), GainEffectMark=2 if mark == BANE else 1, Order=id,
        BuffIcon=picture("SkillIcon", icon, "red" if mark == BANE else "moss"),
        BuffEff="EFF_PveLink" if code == "LifeLinkState" else _MARK_EFFECTS[mark])


for buff in [
    (2, "AttributeAddByValueBuff", "Clear Mind", "{2} +{0} for {1} more rounds.", "brain", BOON, 8),
    (20000, "FrozenState", "Frozen", "Cannot act for {0} more rounds.", "frozen-block", BANE, 2),
    (20001, "AttributeAddByValueBuff", "Keen Eye", "{2} +{0}% for {1} more rounds.", "targeting", BOON, 6),
    (20002, "ResurrectionState", "Second Wind", "Rises from death with {0} HP.", "angel-wings", BOON, 0),
    (20003, "ReducedState", "Iron Hull", "Takes {0}% less damage for {1} more rounds.", "shield", SHIELD, 5),
    (20004, "LifeShieldSkillState", "Bulwark", "Absorbs the next {0} damage.", "bubble-field", SHIELD, 0),
    (20005, "DamnationState", "Cursed", "Attack -{0} for {1} more rounds.", "cursed-star", BANE, 5),
    (20006, "PlagueState", "Scurvy", "Loses {0} HP a round for {1} more rounds, and spreads it.", "virus", BANE, 3),
    (20007, "EnchantmentState", "Mutiny", "Fights for the other side for {0} more rounds.", "charm", BANE, 3),
    (20008, "LifeLinkState", "Lashed Together", "Shares every hit for {0} more rounds.", "linked-rings", BOON, 4),
    (20009, "DenseFogState", "Fogbound", "Accuracy -{0}% for {1} more rounds.", "fog", BANE, 4),
    (20010, "FiringState", "Burning", "Loses {0} HP a round for {1} more rounds.", "flame", BANE, 3),
    (20011, "ChangingSheepState", "Woolly", "A harmless sheep with {0}% HP for {1} more rounds.", "sheep", BANE, 3),
    (20012, "SpellStealState", "Plundered Magic", "Holds {0} stolen effects for {1} more rounds.", "grab", BOON, 5),
    (20013, "FirstStrikeState", "Weather Gauge", "Attack +{0}, and nobody strikes back, for {1} more rounds.",
     "quick-slash", BOON, 3),
    (20014, "CollapseState", "Holed", "Takes {0}% more damage for {1} more rounds.", "cracked-shield", BANE, 4),
    (20015, "AttributeAddByValueBuff", "Grog Courage", "{2} +{0} for {1} more rounds.", "beer-stein", BOON, 6),
    (20016, "ChangeAttributeSpecialState", "Boarding Fury", "Attack +{0} until you move on.", "enrage", BOON, 99),
    (30000, "PoisonCloudState", "Foul Air", "Loses {0} HP a round until you move on.", "poison-cloud", BANE, 3),
    (30001, "ReducedState", "Thick Scales", "Takes {0}% less damage for {1} more rounds.", "scale-mail", SHIELD, 3),
    (30002, "KulTirasBoss3AddAttackBuff", "Enraged", "Attack +{0} for {1} more rounds.", "angry-eyes", BOON, 3),
    (40000, "AttributeAddByValueBuff", "Wyrmslayer", "{2} +{0}% for {1} more rounds.", "dragon-head", BOON, 12),
]:
    _buff(*buff)

_HIT_SOUNDS = {S.Normal: sound("PveStrike", "clash"), S.Arrow: sound("PveShot", "cannon length=0.4"),
               S.Fire: sound("PveFire", "whoosh"), S.Ice: sound("PveIce", "bell notes=E6,B5 step=0.05")}
_SPELL_SOUND = sound("PveSpell", "magic")
_FLIES, _SWEEPS, _ON_TARGET, _SUMMONS = 1, 2, 3, 4
# The captain is a target of friend and foe alike: there the buff tells.
_HOSTILE = {T.Enemy, T.Boss, T.Elite, T.Monster, T.AllEnemies}


def _spell_effect(effect, target, buff):
    """What a spell that deals no damage shows where it lands: the board has to play something for every hit."""
    if effect == E.Recover:
        return "EFF_PveHeal"
    return _MARK_EFFECTS[BANE if target in _HOSTILE else _MARKS.get(buff, BOON)]


def _looks(school, effect, target, buff=0):
    if effect != E.Damage:
        return dict(AttackFormType=_ON_TARGET, AttackEff=_spell_effect(effect, target, buff), AttackMusic=_SPELL_SOUND)
    looks = dict(BeHitEff="EFF_PveHit" + (school.name if school <= S.Dark else ""),
                 BeHitMusic=_HIT_SOUNDS.get(school, _SPELL_SOUND), AttackFormType=_FLIES)
    if school == S.Normal:
        return {**looks, "AttackEff": "EFF_PveAttackEffect"}
    if target == T.AllEnemies:
        return {**looks, "AttackFormType": _SWEEPS}
    return {**looks, "AttackEff": "EFF_Fire" if school == S.Fire else ""}


def skill(code, name, description, school, effect, target, buff=0, id=None, **looks):
    id = id or next_id("Pveskill")
    return add("Pveskill", id, Name=text(f"PveSkill{id}", name), Des=text(f"PveSkill{id}Des", description), Type=school,
               SkillEffectType=effect, TargetType=target, Codetype=code + "Skill", BuffId=buff,
               **(looks or _looks(school, effect, target, buff)))


def summon(code, name, description="Calls in {0} × {1}.", id=None):
    return skill(code, name, description, S.Conjure, E.Assist, T.Self, id=id, AttackFormType=_SUMMONS,
                 AttackEff="EFF_PveSummon", AttackMusic=_SPELL_SOUND)


def strike(code, name, school, target=T.Enemy):
    """A monster's attack."""
    return skill(code, name, "Hits {0} for {1}.", school, E.Damage, target)


def mend(code, name, target=T.Self):
    return skill(code, name, "Restores {0} HP.", S.Survival, E.Recover, target)


BASE_ATTACK = skill("BaseAttack", "Strike", "Deals {0} damage.", S.Normal, E.Damage, T.Enemy, id=10701)

# The skills that come as scrolls: the scroll's icon and stars, then the skill.
SCROLL_SKILLS = {}


def _scroll(id, icon, stars, code, *args):
    make = summon if len(args) == 2 else skill
    SCROLL_SKILLS[code] = make(code, *args, id=id), icon, stars


for scroll in [
    (10101, "fireball", 1, "FireBall", "Fire Pot", "Deals {0} damage and sets the target alight.",
     S.Fire, E.Damage, T.Enemy, 20010),
    (10102, "meteor-impact", 3, "MeteorSwarm", "Hot Shot", "Five hits of {0} on every enemy.",
     S.Fire, E.Damage, T.AllEnemies),
    (10103, "fire-silhouette", 3, "ConjureFireElemental", "Powder Imp", "Calls an imp that scorches every enemy."),
    (10104, "flaming-trident", 2, "DestroySword", "Weather Gauge",
     "Attack +{0} for {1} rounds, and nobody strikes back.",
     S.Fire, E.Assist, T.Self, 20013),
    (10105, "enrage", 2, "ChangeAttributeSpecialScroll", "Boarding Fury", "Attack +{0} until you move on.",
     S.Fire, E.Assist, T.Self, 20016),
    (10201, "shield", 1, "ReducedShield", "Iron Hull", "Take {0}% less damage for a while.",
     S.Dirt, E.Assist, T.Self, 20003),
    (10202, "falling-rocks", 3, "StarFall", "Mortar", "Deals {0} damage.", S.Dirt, E.Damage, T.Enemy),
    (10203, "rock-golem", 2, "ConjureEarthElemental", "Ballast Golem", "Calls a golem that takes your hits for you."),
    (10204, "cracked-shield", 2, "Collapse", "Hole the Hull", "The target takes {0}% more damage for {1} rounds.",
     S.Dirt, E.Assist, T.Enemy, 20014),
    (10301, "ice-spear", 1, "IceCone", "Icicle", "Deals {0} damage and freezes for {1} rounds.",
     S.Ice, E.Damage, T.Enemy, 20000),
    (10302, "snowing", 2, "SnowStorm", "Blizzard", "Deals {0} damage to every enemy, and double to the frozen.",
     S.Ice, E.Damage, T.AllEnemies),
    (10303, "water-fountain", 1, "TreatmentSpringWater", "Sweet Water", "Restores {0} HP.", S.Ice, E.Recover, T.Self),
    (10304, "brain", 1, "ArcaneIntellect", "Clear Mind", "Intelligence +{0} for {1} rounds.", S.Ice, E.Assist, T.Self,
     2),
    (10305, "mirror-mirror", 3, "ConjureMirror", "Reflection", "Calls a double that repeats your last attack scroll."),
    (10306, "fog", 1, "DenseFog", "Sea Fog", "Every enemy's accuracy falls by {0}%.",
     S.Ice, E.Assist, T.AllEnemies, 20009),
    (10401, "whirlwind", 1, "WindBlade", "Squall", "Deals {0} damage to every enemy.", S.Wind, E.Damage, T.AllEnemies),
    (10402, "lightning-arc", 2, "LightningChain", "Forked Lightning",
     "Deals {0} damage, and leaps to two more enemies.",
     S.Wind, E.Damage, T.AllEnemies),
    (10403, "totem", 2, "WindfuryTotem", "Wind Totem", "Plants a totem that lets you strike twice."),
    (10404, "sheep", 2, "ChangingSheep", "Ship to Sheep", "Turns a monster into a sheep with {0}% of its HP.",
     S.Wind, E.Assist, T.Monster, 20011),
    (10501, "sunbeams", 1, "PunishmentLight", "Beacon Flash", "Deals {0} damage.", S.Light, E.Damage, T.Enemy),
    (10502, "healing", 2, "LayOnHands", "Surgeon's Hands", "Restores {0} HP.", S.Light, E.Recover, T.Self),
    (10503, "angel-wings", 4, "Resurrection", "Second Wind", "When you fall, rise again with {0} HP.",
     S.Light, E.Assist, T.Self, 20002),
    (10504, "bubble-field", 2, "LifeShield", "Bulwark", "Absorbs the next {0} damage.", S.Light, E.Assist, T.Self,
     20004),
    (10505, "ball-glow", 2, "LightningBall", "Ghost Lights", "Five hits of {0}, shared among the enemies.",
     S.Light, E.Damage, T.AllEnemies),
    (10601, "cursed-star", 1, "Damnation", "Black Mark", "Lowers the target's attack by {0}.",
     S.Dark, E.Assist, T.Enemy, 20005),
    (10602, "virus", 2, "Plague", "Scurvy", "The target loses {0} HP a round and infects its mates.",
     S.Dark, E.Assist, T.Enemy, 20006),
    (10603, "charm", 3, "Enchantment", "Mutiny", "A monster fights for you for a while.",
     S.Dark, E.Assist, T.Monster, 20007),
    (10604, "linked-rings", 3, "LifeLink", "Lashed Together", "The monsters share every hit that you take.",
     S.Dark, E.Assist, T.Self, 20008),
    (10605, "bleeding-heart", 2, "ToSacrifice", "Tithe of the Deep", "Deals {0} damage and restores {1} HP.",
     S.Dark, E.Damage, T.Enemy),
    (10606, "grab", 3, "SpellSteal", "Plunder Magic", "Steals up to {0} of the target's boons.",
     S.Dark, E.Assist, T.Enemy, 20012),
    (10801, "arrowhead", 1, "SharpArrow", "Musket Shot", "Deals {0} damage.", S.Arrow, E.Damage, T.Enemy),
    (10802, "arrow-cluster", 2, "TenThousandArrows", "Grapeshot", "Deals {0} damage to every enemy.",
     S.Arrow, E.Damage, T.AllEnemies),
    (10901, "targeting", 2, "CritBuff", "Keen Eye", "Critical chance +{0}% for {1} rounds.",
     S.Survival, E.Assist, T.Self, 20001),
    (11001, "parrot-head", 1, "AnimalAttendant", "Whistle", "Calls a parrot that pecks at your enemies."),
    (11101, "shark-jaws", 2, "BloodthirstyTooth", "Shark Bite", "Deals {0} damage and restores {1} HP.",
     S.Scarlet, E.Damage, T.Enemy),
    (11201, "beer-stein", 1, "WerwolfPotions", "Grog", "Attack +{0} for {1} rounds.", S.Voodoo, E.Assist, T.Self,
     20015),
]:
    _scroll(*scroll)

SPELL = {code: id for code, (id, _, _) in SCROLL_SKILLS.items()}
WHIRL = skill("BigWindmill", "Whirling Blades", "Deals {0} damage to every enemy.", S.Scarlet, E.Damage, T.AllEnemies)
SPARKS = [skill(f"LightningBall{hits}", "Sparks", "{0} hits of {1}.", S.Light, E.Damage, T.Enemy) for hits in (2, 3)]
