"""The monsters of each coast. Most give only the proportions of their numbers: the depth supplies the total."""
from collections import namedtuple

import traits as t
from attributes import *
from cards import *
from items import ANY_RUNE, ANY_PROP
from skills import *
from skills import E, S, T

LAYERS = 220
for layer in range(1, LAYERS + 1):
    points = 26 + 7 * layer + layer * layer // 4
    add("Monstervalue", layer, MonsterValue=points, EliteValue=points * 2, BossValue=points * 6)

# Attack and HP.
EVEN, BRUTE, TOUGH, SMALL_FRY = (15, 85), (24, 76), (9, 91), (12, 88)
_BOSS_SHAPE = (5, 95)
_LUCKY_FIND = add("Mfrandom", 1, MFRandomType=Goods.LootWeight, MFId=one_of((ANY_RUNE, 30), ANY_PROP), InitialRandom=8)
_APPEARS = {Rank.Boss: sound("PveBossAppears", "horn notes=D3,A2")}
_DIES = sound("PveMonsterDies", "thud")


def monster(id, name, icon, shape, *traits, rank=Rank.Normal, code="", fixed=False, hp_max=0, lucky=True):
    """`lucky`: it may leave a find behind when it dies."""
    attack, hp = shape
    numbers = attribute_set((HP_MAX, hp_max or hp), (HP, hp), (ATTACK, attack))
    add("Monstercards", id, Type=rank, AttributeTendency=int(not fixed), SpecialType=int(lucky),
        SpecialId=_LUCKY_FIND if lucky else 0,
        **rolls(numbers, traits))
    description = {Rank.Normal: "It strikes first when you attack it.", Rank.Elite: "Twice as tough as its fellows.",
                   Rank.Boss: "Nobody passes while it lives. Its followers fall with it."}[rank]
    return entity(id, Kind.Monster, name, description, icon, {Rank.Normal: "slate", Rank.Elite: "violet",
                                                              Rank.Boss: "red"}[rank],
                  code, stars=rank, AppearAudio=_APPEARS.get(rank, 0), DeadAudio=_DIES)


def elite(*args, **cells):
    return monster(*args, rank=Rank.Elite, **cells)


def boss(id, name, icon, *traits, shape=_BOSS_SHAPE, **cells):
    return monster(id, name, icon, shape, *traits, rank=Rank.Boss, **cells)


def casts(code, name, school, period, target=T.Enemy):
    return t.uses(strike(code, name, school, target), period)


def calls(code, period=4, limit=1):
    return t.uses(summon(code, "Call for Help"), period, limit)


def calls_one_of(prefix, count):
    """Each time the boss is met, it has other friends."""
    return one_of(*(calls(f"{prefix}{n}Summonentity", 5, 2) for n in range(1, count + 1)))


def shields(code, buff):
    return t.uses(skill(code, "Brace", "Takes {0}% less damage for a while.", S.Dirt, E.Assist, T.Self, buff), 6)


def poisons(code):
    return t.on_death(skill(code, "Foul Air", "The captain loses {0} HP a round until moving on.", S.Dark, E.Assist,
                            T.Hero, 30000))


def sparks(code, name, period, target=T.AllEnemies):
    return t.uses(skill(code, name, "{0} hits of {1}.", S.Light, E.Damage, target), period)


Coast = namedtuple("Coast", "monsters elites bosses")
ALL = T.AllEnemies

LABYRINTH = Coast(
    [monster(1020003, "Maze Guard", "spartan-helmet", EVEN, code="SoldierMonster"),
     monster(1020006, "Harpy", "harpy", BRUTE, t.SLIPPERY),
     monster(1020008, "Bronze Sentinel", "golem-head", TOUGH),
     monster(1020012, "Giant Crab", "crab", TOUGH),
     monster(1020015, "Slinger", "slingshot", EVEN, casts("MonsterSharpArrow", "Sling Stone", S.Arrow, 4))],
    [elite(1020016, "Gorgon", "medusa-head", EVEN, casts("MonsterIceBall", "Cold Stare", S.Ice, 4)),
     elite(1020017, "Wild Bull", "charging-bull", BRUTE,
           t.uses(skill("TrampleMonster", "Trample", "Takes {0} HP from every enemy.", S.Normal, E.Damage, ALL), 2))],
    [boss(1020001, "The Bull of the Maze", "minotaur", calls_one_of("Crete", 5), code="MinoCattleMonster")])

TOMBS = Coast(
    [monster(1020111, "Drowned Sailor", "shambling-zombie", SMALL_FRY),
     monster(1020114, "Salt Mummy", "mummy-head", TOUGH, poisons("MonsterMummyDie")),
     monster(1020116, "Bone Rower", "skeleton", EVEN),
     monster(1020112, "Tomb Scarab", "scarab-beetle", BRUTE, sparks("ScarabLightningBall", "Spark", 4, T.Enemy)),
     monster(1020113, "Bloated Eye", "eyeball", SMALL_FRY, t.on_death(strike("MonsterFireEyeAOE", "Burst", S.Ice,
                                                                             ALL)))],
    [elite(1020115, "Restless Coffin", "coffin", TOUGH, calls("MonsterSarcophagusSummon", 6)),
     elite(1020118, "Tomb Priest", "cultist", EVEN, calls("MonsterRadamentSummon"),
           casts("MonsterFireBall", "Grave Fire", S.Fire, 5)),
     elite(1020119, "Ghoul", "gluttonous-smile", BRUTE, t.leech(3),
           t.uses(skill("DevourMonster", "Devour", "Looks about hungrily.", S.Dark, E.Assist, T.Self), 5))],
    [boss(1020121, "The Frozen Admiral", "crowned-skull", calls("Boss1SummonEntity", 6),
          casts("Boss1FrostNovaAOE", "Killing Frost", S.Ice, 4, ALL)),
     boss(1020122, "The Storm Lich", "grim-reaper", casts("Boss2LightningBall", "All Hands", S.Light, 5)),
     boss(1020123, "The Lantern Queen", "angler-fish", sparks("Boss3LightningBall", "Ghost Lights", 8))])
monster(1020117, "Sea Cow", "sperm-whale", (1, 1), code="CowMonster", fixed=True, hp_max=99999)

monster(1020420, "Hatchling", "gecko", (6, 20), fixed=True)
monster(1020421, "Wyrm Egg", "dinosaur-egg", (4, 30), calls("KulTirasMonsterEggSummon"),
        t.on_death(strike("KulTirasMonsterEggAoe", "Shell Burst", S.Fire, ALL)), fixed=True)
monster(1020422, "Cracking Egg", "egg-eye", (1, 30), casts("KulTirasMonsterEggDeath", "Crack", S.Fire, 3, T.Self),
        fixed=True)
monster(1020423, "Slimelet", "slime", SMALL_FRY, code="KulTirasConventional2LittleMonster")
REEF = Coast(
    [monster(1020402, "Young Wyrm", "sea-dragon", EVEN, casts("KulTirasMonster6", "Hot Breath", S.Fire, 4)),
     monster(1020408, "Reef Warden", "fish-monster", TOUGH),
     monster(1020410, "Jellyfish", "jellyfish", BRUTE),
     monster(1020403, "Brood Nurse", "lizardman", EVEN, calls("KulTirasMonster7Summon1")),
     monster(1020404, "Coral Polyp", "coral", TOUGH, t.on_death(summon("KulTirasMonster9", "Bud")))],
    [elite(1020405, "Brood Mother", "spiked-dragon-head", EVEN, calls("KulTirasMonster7Summon4", 5)),
     elite(1020406, "Great Slime", "goo-skull", TOUGH, t.on_death(summon("KulTirasMonster12", "Split")))],
    [boss(1020431, "Old Ironshell", "sea-turtle", shields("KulTirasBoss1ReducedShield", 30001),
          casts("KulTirasBoss1Aoe", "Scalding Wave", S.Fire, 4, ALL)),
     boss(1020432, "The Reef Wyrm", "dragon-head", casts("KulTirasBoss2DeepBreathing", "Furnace Breath", S.Fire, 4),
          one_of(calls("KulTirasBoss2Summon1", 5, 2), calls("KulTirasBoss2Summon", 5))),
     boss(1020433, "The Wyrm Queen", "hydra", casts("KulTirasBoss3Aoe", "Rain of Fire", S.Fire, 6, ALL),
          one_of(calls("KulTirasBoss3SummonEgg", 5, 2), calls("KulTirasBoss3SummonTrueEgg", 5, 2)),
          t.uses(skill("KulTirasBoss3BloodLloweringBuff", "Enrage", "Attack +{0} for {1} rounds.", S.Scarlet, E.Assist,
                       T.Self,
                       30002), 9))])

monster(1020514, "Squire", "barbute", SMALL_FRY)
monster(1020515, "Standard Bearer", "knight-banner", TOUGH, t.aura("Rally", ATTACK, 15, T.Friend,
                                                                   "Its friends' attack"))
JUNGLE = Coast(
    [monster(1020501, "Smuggler", "bandit", EVEN, t.STEALTH),
     monster(1020504, "Blowpipe Hunter", "dart", BRUTE, casts("GoblinSharpArrow", "Dart", S.Arrow, 4)),
     monster(1020513, "Wild Dog", "hound", SMALL_FRY, t.PACK),
     monster(1020523, "Bear Cub", "bear-face", TOUGH),
     monster(1020505, "Jungle Viper", "snake", BRUTE, poisons("JungleSnakeMummyDie"))],
    [elite(1020524, "She-Bear", "bear-head", TOUGH, calls("JungleBear1Summonentity")),
     elite(1020512, "Dog Handler", "whip", EVEN, calls("MSDogTrainerSummonEntity")),
     elite(1020525, "Old Bear", "polar-bear", BRUTE, calls("JungleBear2Summonentity", 7)),
     elite(1020526, "Bone Shaman", "voodoo-doll", EVEN,
           t.uses(summon("ConjureWindWrathTotem", "Raise the Drowned", "Raises a drowned sailor."), 4, 1))],
    [boss(1020531, "The Smuggler King", "barbarian", calls_one_of("Goblin", 2), t.riposte(1))])

monster(1020051, "Powder Monkey", "monkey", BRUTE)
monster(1020052, "Cabin Boy", "broom", SMALL_FRY)
COVE = Coast(
    [monster(1020601, "Cutthroat", "cloak-dagger", BRUTE),
     monster(1020604, "Drunken Pirate", "drinking", TOUGH),
     monster(1020605, "Bilge Rat", "rat", SMALL_FRY, t.PACK),
     monster(1020607, "Ship's Cook", "cook", EVEN, casts("PirateChefSharpArrow", "Thrown Cleaver", S.Arrow, 4)),
     monster(1020610, "Sentry", "musket", EVEN, t.trait(
         "WarRoarTrait", "Ambush", "May fire as soon as it is seen.", "gunshot", 30,
         strike("MonsterSharpArrow", "Shot", S.Arrow), 1))],
    [elite(1020611, "First Mate", "pirate-hook", EVEN, calls("PirateAide1SummonEntity"),
           calls("PirateAide2SummonEntity", 6)),
     elite(1020612, "Master Gunner", "cannon", TOUGH, casts("BootyBaySijidaoFireBall", "Broadside", S.Fire, 6))],
    [boss(1020631, "Captain Blacktide", "pirate-captain", calls_one_of("BootyBay", 5), t.fury(1))])

MISTS = Coast(
    [monster(1020702, "Mist Wolf", "wolf-head", BRUTE, t.PACK),
     monster(1020703, "Wisp", "spark-spirit", SMALL_FRY, t.SLIPPERY),
     monster(1020705, "Bog Lurker", "swamp", TOUGH),
     monster(1020706, "Hedge Wizard", "wizard-face", EVEN, casts("MSMageFireBall", "Marsh Fire", S.Fire, 4)),
     monster(1020707, "Lost Pikeman", "pikeman", EVEN),
     monster(1020708, "Carrion Crow", "raven", BRUTE)],
    [elite(1020711, "Knight Errant", "black-knight-helm", TOUGH, shields("MSKinghtReducedshield", 20003),
           one_of(calls("MSKinght1SummonEntity"), calls("MSKinght2SummonEntity")))],
    [boss(1020731, "The Lady of the Mists", "ghost", calls_one_of("Avalon", 6))])

SPICE = Coast(
    [monster(1020801, "Temple Guard", "turban", TOUGH),
     monster(1020802, "Scorpion", "scorpion", BRUTE),
     monster(1020803, "Cobra", "cobra", BRUTE),
     monster(1020804, "Jackal", "fox-head", SMALL_FRY, t.PACK),
     monster(1020806, "Dune Raider", "sword-brandish", EVEN)],
    [elite(1020811, "Djinn", "djinn", TOUGH, casts("Monster3xDamage", "Sandblast", S.Ice, 6))],
    [boss(1020831, "The One-Eyed Giant", "cyclops", calls_one_of("Sindh", 5), t.uses(skill(
        "SindhPoluffermosBaseAttack", "Boulder", "Deals {0} damage.", S.Normal, E.Damage, T.Enemy), 6))])

# The novice's opponents have fixed numbers, so that the lesson always goes the same way.
FIRST_CRAB = monster(1020901, "Shore Crab", "crab", (2, 10), fixed=True)
BIG_CRAB = monster(1020902, "Armoured Crab", "crab-claw", (3, 60), fixed=True)
# Its hoard of four chests fills the four cells that it leaves, so it leaves no find, which would take one of them and
# keep the first voyage from its end.
KRAKEN = boss(1020903, "Young Kraken", "kraken-tentacle", shape=(5, 140), fixed=True, lucky=False)
# The sight of this one is the cue to turn back.
LEVIATHAN = boss(1020904, "The Leviathan", "sea-serpent", shape=(60, 3000), fixed=True)
