"""Soldiers, ships and what fleets do."""

from attributes import bonus
from output import *

SOLDIER_LEVELS = 5
RANK_COLORS = ["slate", "moss", "sea", "plum", "bronze"]
# By ESoldierType: name, icon, description, health, attack, speed in cells a second, load, cost in fish and wood, and
# what a replay shows them fire.
SOLDIERS = {
    1: ("Swordsmen", "crossed-sabres", "First over the rail.", 14, 6, 0.22, 10, (30, 10), "EFF_ReplayShot_Sabre"),
    2: ("Musketeers", "musket", "They clear a deck from the rigging.", 9, 9, 0.24, 8, (20, 20), "EFF_ReplayShot_Musket"),
    3: ("Grenadiers", "unlit-bomb", "Loud, brave and short of fingers.", 11, 8, 0.2, 12, (25, 20),
        "EFF_ReplayShot_Grenade"),
    4: ("Artillery", "cannon", "Slow to move and hard to argue with.", 7, 12, 0.16, 20, (15, 35), "EFF_ReplayShot_Cannon"),
}
# The glow of a group in a replay while it takes aim.
READY = "EFF_ReplayReady"
for kind, (name, icon, description, health, attack, speed, load, (fish, wood), shot) in SOLDIERS.items():
    for level in range(1, SOLDIER_LEVELS + 1):
        growth = 1.4 ** (level - 1)
        card = picture("Icon", icon, back=RANK_COLORS[level - 1])
        row("Soldier", kind * 100 + level, ArmsName=Text(name), Information=Text(description),
            Sort=(SOLDIER_LEVELS - level) * 10 + kind, Icon=card, ArtResources=card, Type=kind, TypeLevel=level,
            BirthSpeed=2 + 2 * level, NeedFish=nice(fish * growth), NeedWood=nice(wood * growth),
            NeedStone=5 * max(level - 2, 0), NeedIron=4 * max(level - 3, 0), TreatmentResource=0.4, TreatmentTime=0.25,
            Hp=round(health * growth), Attack=round(attack * growth), Speed=speed, WeightBearing=load + 2 * level,
            Battlepower=round(growth, 1), AttackEff=shot, ReadyEff=READY)

FOR_SALE, NOT_FOR_SALE = 2, 4
# Name, icon, colour, class, story, price, bonuses.
SHIPS = [
    ("Petrel", "sailboat", "foam", "Sloop", "Small, quick and forgiving.", (GOLD, 1000), [("Sailing speed", 30)]),
    ("Plenty", "caravel", "sand", "Caravel", "All hold and no manners.", (GOLD, 20000),
     [("Fish gathering speed", 80), ("Wood gathering speed", 80)]),
    ("Harrier", "shooner-sailboat", "sky", "Schooner", "Built to run monsters down.", (DIAMOND, 500),
     [("Speed when hunting", 150), ("Damage dealt", 20)]),
    ("Sea Wolf", "drakkar", "amber", "Longship", "Gone before the bell is rung.", (DIAMOND, 1000),
     [("Plunder", 100), ("Speed when raiding", 100)]),
    ("Sovereign", "galleon", "gold", "Galleon", "Three decks of argument.", (DIAMOND, 3000),
     [("Damage dealt", 50), ("Damage resisted", 50), ("Fleet size", 500)]),
    ("Black Gull", "pirate-flag", "steel", "Pirate brig", "No honest yard would build her.", None, [("Plunder", 200)]),
    ("Meridian", "paddle-steamer", "parchment", "Liner", "She keeps her timetable in any weather.", None,
     [("Sailing speed", 100)]),
]
PIRATE_SHIP, LINER = 6, 7
for id, (name, icon, color, kind, story, price, bonuses) in enumerate(SHIPS, 1):
    strength = Text(f"Known for: {bonuses[0][0].lower()}.")
    row("Subship", id, Name=Text(name), Icon=picture("SlgShipIcon", icon, color, size=256), WorldLook=f"ship_{id:02}",
        Dis=[Text(story), Text(kind), strength], GetWay=FOR_SALE if price else NOT_FOR_SALE, Getpara=list(price or []),
        attributeValue=[(bonus(effect), value) for effect, value in bonuses])

# Each fleet slot after the first waits for the shipyard, building type 15, to reach a level.
SHIPYARD, BY_BUILDING_LEVEL = 15, 1
for slot, level in enumerate([1, 3, 8, 14], 1):
    row("Subshipopen", slot, ConditionType=BY_BUILDING_LEVEL, ConditionPara=[SHIPYARD, level],
        LockTips=Text(f"A fleet to be: the shipyard at level {level} and its research open it."))

FRIENDLY, HOSTILE = "EFF_tishi_lu", "EFF_tishi_hong"
# By EMarchCommand, from 1: title, what the sender does, icon, warning.
MARCHES = [
    ("Hunt", "is hunting near", "harpoon-trident", ""), ("Gathering", "is gathering near", "fishing-net", ""),
    ("Guard", "is coming to guard", "shield", FRIENDLY), ("Return", "is sailing home past", "anchor", ""),
    ("Occupation", "is coming for a territory of", "flag-objective", HOSTILE),
    ("Attack", "is attacking", "crossed-swords", HOSTILE), ("Visit", "is making port near", "lighthouse", ""),
    ("Scouting", "is scouting", "spyglass", HOSTILE), ("Rally", "is joining the rally of", "rally-the-troops", FRIENDLY),
    ("Hunting Rally", "is joining the hunt of", "hunting-horn", FRIENDLY),
    ("Rally Attack", "is leading a rally against", "swords-emblem", HOSTILE),
    ("Great Hunt", "is leading a hunt near", "sea-serpent", ""), ("Raid", "is raiding a territory of", "pirate-hook", HOSTILE),
    ("Transport", "is shipping goods to", "wooden-crate", FRIENDLY),
    ("Reinforcement", "is reinforcing", "shield-echoes", FRIENDLY), ("Gathering", "is gathering near", "fishing-net", ""),
    ("Pirates", "is attacking", "pirate-skull", HOSTILE), ("Hunt", "is hunting near", "harpoon-trident", ""),
]
WITHOUT_HERO = {"Scouting", "Transport", "Pirates"}
for id, (title, deed, icon, warning) in enumerate(MARCHES, 1):
    badge = picture("ANewUI", icon, back={HOSTILE: "wine", FRIENDLY: "moss", "": "sea"}[warning], frame="medal")
    row("Marchinfo", id, StateIcon=badge, StayIcon=badge, ReconnoitreIcon=badge, TitleText=Text(title),
        ContentText=Text(f"{{0}} {deed} {{1}}."), EarlyWarningEffect=warning, HeroImageOn=int(title not in WITHOUT_HERO))

# By UserArmyQueue::ArmyState.
STATES = [("Idle", 0), ("Sailing", 1), ("Gathering", 1), ("Occupying", 1), ("On guard", 0), ("At anchor", 0),
          ("Raiding", 1), ("Reinforcing", 0), ("Rallying", 1), ("In action", 0), ("Returning", 1)]
for id, (name, timed) in enumerate(STATES):
    row("Marchingstate", id, BehaviorName=Text(name), ProgressShow=timed)
