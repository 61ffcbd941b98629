"""Traits: the standing rules of captains, professions, equipment and monsters. Params go in their class's order."""
from attributes import *
from rows import *
from rows import Effect as E, School as S, Target as T
from skills import BASE_ATTACK, SPARKS, SPELL, WHIRL, mend

# Ends the text of a trait to which the screens append its skill's description.
THEN = "\0"
_made = {}


def trait(code, name, description, icon, *params, when=(), id=None, pops=False, stolen=False, **cells):
    key = repr((code, name, params, when, id))
    if key not in _made:
        id = id or next_id("Trait")
        label = text(f"PveTrait{id}", name)
        _made[key] = Loot(Goods.Trait, add(
            "Trait", id, CodeType=code, Params=params, Condition=when, Name=label, Order=id, UIShow=1,
            InstanceTips=text(f"PveTrait{id}Des", description), TraitPopupTips=label if pops else "",
            GainEffectMark=int(stolen), Icon=picture("SkillIcon", icon, "slate"), **cells))
    return _made[key]


def rounds(count):
    return condition("CC_RoundTime", count)


def uses(skill, period, limit=0):
    """What a monster or a companion does on its turn."""
    return trait("UseSkillOnSingleEntityStartRoundTrait", "Special Move", "Uses {1} in {0} rounds." + THEN, "hourglass",
                 skill, limit, when=[rounds(period)])


def on_death(skill):
    return trait("UseSkillBeforeEntityDieTrait", "Last Gasp", "On death, {1} chance of {0}." + THEN, "skull-crack",
                 skill, 100)


def aura(name, attribute, percent, target, what):
    return trait("AttributeAddByPercentTrait", name, f"{what} +{percent}%.", "aura", attribute, percent, target,
                 stolen=True)


def _scroll(code):
    return 1080000 + SPELL[code]


_WOUNDED = condition("CC_EntityHpReachHpMax", Compare.AtMost, 35)
_CROWD = condition("CC_MonsterCountInBattleCompare", Compare.AtLeast, 3)
_SLASH = dict(TraitEff="EFF_PveAttackEffect")
_KILL_MEND = [mend(f"SaberProfessionKillRestoreLife{n}", "Bloodlust") for n in ("", 2, 3)]
_ROUND_MEND = [mend(f"SaberProfessionHelpRestoreLife{n}", "Sea Air") for n in ("", 2, 3)]
_RAGE_MEND = [mend(f"SaberProfessionBerserkerRestore{n}", "Too Angry to Die") for n in (4, 7, 10)]

# The captains' gifts, one for each. They grow with the captain's stars `s`: the class, name, text, icon and Params.
GIFTS = [
    lambda s: ("BloodSuckingTrait", "Cutlass Thirst", f"{4 + 2 * s}% chance that a hit heals you by your attack.",
               "vampire-dracula", 4 + 2 * s),
    lambda s: ("ConfidenceTrait", "Hearty", f"A tonic has a {20 + 10 * s}% chance to add 1 attack.", "biceps",
               20 + 10 * s, 1, ATTACK),
    lambda s: ("DragonKillingTrait", "Leviathan Hunter", f"{10 * s}% more damage to bosses.", "harpoon-trident",
               Rank.Boss, 10 * s),
    lambda s: ("EmboldenTrait", "Bold Heart", f"A chest has a {20 + 10 * s}% chance to shield you.", "locked-chest",
               20 + 10 * s),
    lambda s: ("ForgingTrait", "Well Equipped", f"Attack +{s} for every two items worn.", "anvil", 2, s, ATTACK),
    lambda s: ("CollectionTrait", "Collector", f"Max HP +{2 * s} for every two pieces of equipment found.", "knapsack",
               2, Kind.Equipment, 2 * s, HP_MAX),
    lambda s: ("DemolitionTrait", "Wrecker", f"Max HP +{s} for every obstacle you walk through.", "hammer-break",
               s, HP_MAX),
    lambda s: ("ExperienceTrait", "Hard Lessons", f"Attack +{3 * s} whenever you return from death.", "raise-zombie",
               3 * s, ATTACK),
    lambda s: ("ReviveTrait", "Nine Lives", f"{5 * s}% chance to shrug off death.", "cat", 5 * s),
    lambda s: ("WarriorTrait", "Duellist", f"{5 + 4 * s}% chance that a monster cannot strike back.", "fencer",
               5 + 4 * s),
    lambda s: ("HandleScrollTrait", "Bookworm", f"Max HP +{s} for every scroll you read.", "book-cover",
               s, HP_MAX, 1, S.AllScroll, 3),
    lambda s: ("MagicMasterTrait", "Firebrand", f"Fire deals {8 * s}% more, and each row may bring a Fire Pot.",
               "fire-spell-cast", 8 * s, 1, S.Fire, _scroll("FireBall"), 10, 1, E.Damage),
    lambda s: ("ImmortalityTrait", "Old Salt", f"Ordinary monsters' blows deal {5 * s}% less.", "chest-armor",
               Rank.Normal, Physical, Change.SubtractPercent, 5 * s),
    lambda s: ("ReducingConsumptionCoinsTrait", "Haggler", f"Everything costs {4 * s}% less.", "receive-money", 3, 2,
               4 * s),
    lambda s: ("HandleStoreTrait", "Under the Counter", f"{40 + 10 * s}% chance that a trader has one more ware.",
               "shop",
               1, 40 + 10 * s),
    lambda s: ("DistributeSpecialItemTrait", "Well Provisioned", f"Start with {s} Sweet Water.", "barrel",
               _scroll("TreatmentSpringWater"), s),
    lambda s: ("AllHpRecoveryIncreasedTrait", "Iron Stomach", f"All healing is {8 * s}% stronger.", "meat", 8 * s),
    lambda s: ("BloodSellerTrait", "Broad Shoulders", f"Attack +{s} for every 50 bonus max HP.", "muscle-up",
               50, HP_MAX, ATTACK, s),
    lambda s: ("ClickNpcTrait", "Silver Tongue", f"{15 * s}% chance that a trader gives you a Bulwark.", "conversation",
               Kind.Npc, 1, _scroll("LifeShield"), 1, 15 * s),
    lambda s: ("PromoteAttributeByNpcTrait", "Favourite of the Sea",
               f"Tonics and the sea's daughter give {10 * s}% more.",
               "mermaid", Kind.Npc, 2, 1, 10 * s, 1140136),
    lambda s: ("AddBuffBeforeEntityDieTrait", "Momentum", f"A kill has a {5 * s}% chance to give the Weather Gauge.",
               "sprint", 5 * s, 5, ATTACK),
    lambda s: ("ForwardRowsTrait", "Covering Fire", f"Every third row, a {40 + 10 * s}% chance of a Musket Shot.",
               "cannon",
               3, 40 + 10 * s, SPELL["SharpArrow"], 1, T.Enemy),
    lambda s: ("TargetsAppearTrait", "Lookout", f"Every fourth monster has a {10 * s}% chance to meet an Icicle.",
               "spyglass",
               T.Enemy, 4, 10 * s, SPELL["IceCone"], T.Enemy, True),
    lambda s: ("EntityCountChangeAttributeTrait", "Born Leader", f"Attack +{4 * s}% for every companion.",
               "three-friends",
               Kind.Attendant, ATTACK, 4 * s, 1),
]
MAX_STARS = 6
for captain, gift in enumerate(GIFTS, 1):
    for stars in range(1, MAX_STARS + 1):
        trait(*gift(stars), id=200000 + 100 * captain + stars, pops=True)


# What professions teach, by rank `r` from 1 to 3.

def double_strike(r):
    return trait("UseSkillAfterNormalAttackTrait", "Second Cut", f"{10 * r}% chance to strike again.", "crossed-sabres",
                 BASE_ATTACK, 10 * r, 1, Source.NormalAttack, 0, 1, pops=True, **_SLASH)


def whirl(r):
    return trait("UseSkillAfterNormalAttackTrait", "Whirling Blades", f"{6 * r}% chance that a strike hits everyone.",
                 "spinning-blades", WHIRL, 6 * r, 1, Source.NormalAttack, 0, 1, pops=True, TraitEff="EFF_DaFengChe")


def cleave(r):
    return trait("AppendSkillAfterAttackTrait", "Wide Swing", f"{15 * r}% chance to hit a second enemy too." + THEN,
                 "wide-arrow-dunk", BASE_ATTACK, 15 * r, 1, Source.NormalAttack, 0, 1, 1, **_SLASH)


def riposte(r):
    return trait("AppendSkillAfterDamageTrait", "Riposte", f"{12 * r}% chance to strike back when hit." + THEN,
                 "sword-clash", BASE_ATTACK, 12 * r, 1, pops=True, stolen=True, **_SLASH)


def bloodlust(r):
    return trait("UseSKillAfterKillEntityTrait", "Bloodlust", f"Every kill restores {r} HP.", "bloody-sword",
                 _KILL_MEND[r - 1], 100)


def fury(r):
    return trait("AttributeAddByPercentWithLoseHealthPercentTrait", "Fury",
                 f"Attack +{2 * r}% for every tenth of HP lost.",
                 "angry-eyes", ATTACK, 2 * r, 10, stolen=True)


def too_angry(r):
    return trait("HeroUseSkillOnStartRoundTrait", "Too Angry to Die",
                 f"Badly wounded, you regain {10 * r}% of your lost HP every fourth round.", "heart-beats",
                 _RAGE_MEND[r - 1], when=[_WOUNDED, rounds(4)])


def sea_air(r):
    return trait("HeroUseSkillOnStartRoundTrait", "Sea Air", f"Regain {r}% of your HP every third round.", "wind-slap",
                 _ROUND_MEND[r - 1], when=[rounds(3)])


def thorns(r):
    return trait("InjuryResilienceAfterDamageTrait", "Barnacles",
                 f"While shielded, {r} enemies feel every hit you take.",
                 "spiked-shell", 100, 1, r)


def spiked_shield(r):
    return trait("ShieldAntiInjuryTrait", "Spiked Rail", f"Your shields scratch up to {r} attackers.", "spiked-fence",
                 100 * r, r)


def finisher(r):
    return trait("IsMustKillTrait", "No Quarter", f"A strike finishes off an enemy below {5 * r}% HP.", "decapitation",
                 Source.NormalAttack, 2, 5 * r, _KILL_MEND[r - 1], 100, pops=True)


def trophies(r):
    return trait("AddAttributeBeforeEntityDieTrait", "Trophies", f"A kill has a {2 * r}% chance to add 3% attack.",
                 "trophy",
                 ATTACK, 3, 2 * r, 0)


def volley(r):
    return trait("GroupAttackIncreaseDamageTrait", "Target-Rich Waters",
                 f"Attacks on all enemies gain {5 * r}% for each beyond the second.", "striking-arrows", 2, 5 * r)


def split_cast(r):
    return trait("MultipleCastingTrait", "Split Casting", f"Attack spells gain {5 * r}%, and may hit a second enemy.",
                 "split-arrows", Magic, E.Damage, T.Enemy, 1, 20 * r, 5 * r)


def sparks(r):
    return trait("AppendSkillAfterAttackBySkillEffectTrait", "Static", f"{8 * r}% chance that sparks follow an attack.",
                 "electric", SPARKS[r > 2], 8 * r, E.Damage, 10 * r)


def copyist(r):
    return trait("CopyScrollTrait", "Copyist", f"{15 * r}% chance that a Fire Pot is not used up.", "quill-ink",
                 1, _scroll("FireBall"), 0, 0, 15 * r, 1, 1, 0)


def deep_pockets(r):
    return trait("ScrollCapIncreaseTrait", "Deep Pockets", f"Carry {r} more of each new kind of scroll.", "swap-bag",
                 S.AllScroll, 3, 0, r)


def frostbite(r):
    return trait("AddStateAfterDamageTrait", "Frostbite", f"Your strikes have a {6 * r}% chance to freeze.",
                 "snowflake-2",
                 S.Normal, 6 * r)


def shatter(r):
    return trait("AttackBuffTargetIncreaseInjuryTrait", "Shatter", f"The frozen take {20 * r}% more from blows.",
                 "shatter",
                 T.AllEnemies, 3, 20000, Physical, 20 * r)


def lingering(r):
    return trait("SkillBuffValidRoundFixTrait", "Lingering", f"Boons and curses last {r} rounds longer.",
                 "sands-of-time",
                 E.Assist, r, 100)


def contagion(r):
    return trait("InfectionTrait", "Contagion", f"Curses spread to {r} more monsters.", "biohazard", E.Assist, r)


def dread(r):
    return trait("ChangeAttributeByEnemyCountTrait", "Dread", f"Enemies lose {r}% attack for each of them in sight.",
                 "screaming", Change.SubtractPercent, T.Enemy, ATTACK, r)


def raise_dead(r):
    return trait("SummonEntityAfterKillEntityTrait", "Press Gang", f"A kill has a {3 * r}% chance to raise a deckhand.",
                 "raise-skeleton", 1110102, 3 * r, 2)


def flock(r):
    return trait("SummonSpecialScrollTrait", "Birds of a Feather",
                 f"{20 * r}% chance that a parrot joins a new companion.",
                 "parrot-head", 1110205, 1, 20 * r, TraitEff="EFF_JingXiang")


def leech(r):
    return trait("AttackAbsorbedDamageTurnHpTrait", "Leech", f"Heal by {4 * r}% of the damage you deal.",
                 "leeching-worm",
                 100, 4 * r, stolen=True)


def rations(r):
    return trait("GiveItemOnEnterRowTrait", "Ship's Stores", f"Each row has a {5 * r}% chance to bring Sweet Water.",
                 "cooking-pot", _scroll("TreatmentSpringWater"), 5 * r, 1)


def second_skin(r):
    return trait("DamageToHpTrait", "Second Skin", f"Regain {5 * r}% of the damage you take.", "armor-upgrade", 5 * r,
                 100,
                 stolen=True)


def prospector(r):
    return trait("AddMoreEntitiesWhenEntityAddToPveTrait", "Prospector",
                 f"{10 * r}% chance that a dropped scroll is two.",
                 "gold-nuggets", Kind.Scroll, 10 * r, 1)


# Of equipment and monsters.
PACK = trait("AttributeAddByPercentWithFriendCountInVisionTrait", "Pack Hunter", "{0} +{1}% for every friend in sight.",
             "wolf-howl", ATTACK, 6, stolen=True)
SLIPPERY = trait("AttributeAddByValueTrait", "Slippery", "Dodge +20%.", "dodging", DODGE, 20, T.Self, stolen=True)
LAST_STAND = trait("AttributeAddByValueTrait", "Surrounded", "Attack +12 against three monsters or more.",
                   "encirclement",
                   ATTACK, 12, T.Self, when=[_CROWD])
DAUNTING = trait("AttributeSubtractByValueTrait", "Daunting", "Enemies have 2 less attack.", "terror", ATTACK, 2,
                 T.Enemy)
STEALTH = trait("StealthTrait", "Lurker", "Keeps to the shadows.", "hidden")
TRANSMUTE = trait("ScollTransformTrait", "Transmute", "Musket Shots turn into Grapeshot, and may sharpen your wits.",
                  "magic-swirl", Goods.Entity, _scroll("SharpArrow"), Goods.Entity, _scroll("TenThousandArrows"), WITS,
                  1, 50)
STUDIED = trait("SkillLevelAddTrait", "Well Studied", "Fire Pot is a level higher.", "upgrade", SPELL["FireBall"], 1)
SLOWING = trait("AddMonsterCDTrait", "Doldrums", "Enemies' special moves take a round longer.", "snail", 1)
ABSORB = trait("EarthElementalAbsorbTrait", "Bodyguard", "Takes the captain's hits.", "stone-wall")
ENCORE = trait("FriendAppendSkillTrait", "Tailwind", "Friends have a {1} chance to follow up with {0}." + THEN,
               "windy-stripes",
               BASE_ATTACK, 40)

# Nothing hands these out yet: the rules have no cooldowns, and the rest change no number.
for code, name, description, *params in [
    ("ReducePublicCDTrait", "Quick Hands", "Spells are ready a round sooner.", Magic, 1),
    ("ReduceSingleCDTrait", "Short Fuse", "Fire scrolls are ready a round sooner.", S.Fire, 1),
    ("OnHurtSubtractByPercentTrait", "Weathered", "Has seen worse."),
    ("OnHurtSubtractByValueTrait", "Calloused", "Hardly feels a thing."),
    ("OnHurtValueCalculatedEffect", "Unshaken", "Takes each blow as it comes."),
    ("AttributeAddByValueWithEnemyCountInVisionTrait", "Defiant", "Stands taller before a crowd."),
]:
    trait(code, name, description, "anchor", *params)
