"""The twenty city levels. Each is a tree: a foundation, rows of up to three researches, and a refit that ends it."""

import itertools
from dataclasses import dataclass, field

import parts
import troops
from attributes import DEVELOPMENT, MILITARY, RESOURCES, bonus
from items import BLUEPRINT, RESEARCH_SPEED
from output import *

CITY_LEVELS = 20
FOUNDATIONS = [
    ("Muster Roll", "scroll-quill"), ("Sick Bay", "health-normal"), ("Night Watch", "lantern-flame"), ("Smithy", "anvil"),
    ("Dead Reckoning", "compass"), ("Copper Sheathing", "metal-plate"), ("Signal Flags", "flying-flag"),
    ("Double Entry", "abacus"), ("Star Charts", "star-swirl"), ("Dry Dock", "hand-saw"), ("Lemon Ration", "lemon"),
    ("Chain Pumps", "gears"), ("Sextant", "sextant"), ("Powder Magazine", "barrel"), ("Marine Clock", "pocket-watch"),
    ("Trade Winds", "windy-stripes"), ("Diving Bell", "diving-helmet"), ("Iron Knees", "i-beam"),
    ("Line of Battle", "battle-gear"), ("Rule of the Waves", "trident"),
]
# The Citybasics row that the foundation of a level opens.
OPENS_BUILDING = {1: 2, 2: 5, 3: 4, 4: 6}

GAIN, SOLDIER, PART, UNLOCK = 1, 2, 3, 4
START = 0


def steps(levels, values):
    return list(zip(levels, values))


# TechnologyAttributeType: name, icon, how it is shown, heading, (city level, value) of each step.
TECHNOLOGY = {
    1: ("Squadrons", "galleon", GAIN, MILITARY, steps([START, 3, 8, 14], [1, 2, 3, 4])),
    2: ("Wardroom", "captain-hat-profile", GAIN, MILITARY, steps([START, 2, 6, 11, 17], [1, 2, 3, 4, 5])),
    3: ("Officers of the Watch", "guards", GAIN, MILITARY, steps([START, 5, 10, 15, 19], [1, 2, 3, 4, 5])),
    4: ("Many Hands", "shaking-hands", GAIN, DEVELOPMENT, steps([START, 7, 16], [60, 90, 120])),
    5: ("Thrifty Smiths", "anvil-impact", GAIN, DEVELOPMENT, steps([9, 18], [50, 100])),
    6: ("Drift Nets", "fishing-net", GAIN, RESOURCES, steps([1, 6, 12, 18], [200, 600, 1500, 3000])),
    7: ("Saw Pits", "wood-pile", GAIN, RESOURCES, steps([1, 7, 13, 19], [200, 600, 1500, 3000])),
    8: ("Stone Barges", "stone-pile", GAIN, RESOURCES, steps([3, 9, 15], [100, 400, 1000])),
    9: ("Bloomeries", "metal-bar", GAIN, RESOURCES, steps([5, 11, 17], [50, 200, 500])),
    10: ("Deep Holds", "wooden-crate", GAIN, RESOURCES, steps([START, 10, 16], [20000, 80000, 200000])),
    11: ("Free Ports", "scales", GAIN, RESOURCES, steps([START, 12, 20], [200, 150, 80])),
    12: ("Convoys", "caravel", GAIN, RESOURCES, steps([START, 13], [1, 2])),
    13: ("Bulwarks", "stone-wall", GAIN, MILITARY, steps([START, 4, 10, 16, 20], [1000, 2000, 4000, 7000, 10000])),
    14: ("Guest Berths", "bunk-beds", GAIN, MILITARY, steps([START, 9, 17], [2000, 10000, 30000])),
    15: ("Press Gangs", "rally-the-troops", GAIN, MILITARY, steps([2, 8, 14, 20], [100, 300, 600, 1000])),
    16: ("Drill Books", "whistle", GAIN, MILITARY, steps([7, 13, 19], [50, 100, 200])),
    27: ("Harbour Peace", "checked-shield", UNLOCK, 0, steps([START], [1])),
    28: ("Grand Fleets", "swords-emblem", GAIN, MILITARY, steps([START, 12, 18], [3, 5, 8])),
    29: ("Rallies", "hunting-horn", UNLOCK, 0, steps([5], [1])),
    30: ("Reinforcements", "shield-echoes", UNLOCK, 0, steps([3], [1])),
    31: ("Transports", "wooden-crate", UNLOCK, 0, steps([4], [1])),
    32: ("Land Grants", "flag-objective", GAIN, RESOURCES, steps([START, 6, 11, 15], [2, 4, 6, 8])),
    33: ("Mutual Aid", "three-friends", GAIN, DEVELOPMENT, steps([START, 8, 14], [5, 10, 15])),
}
for kind, levels in {1: [START, 4, 8, 12, 17], 2: [1, 5, 9, 13, 18], 3: [2, 6, 10, 14, 19], 4: [3, 7, 11, 15, 20]}.items():
    TECHNOLOGY[16 + kind] = (*troops.SOLDIERS[kind][:2], SOLDIER, 0, steps(levels, itertools.count(1)))
for slot, (name, icon, _) in enumerate(parts.SLOTS, 1):
    levels = [START if slot <= 2 else 2 + slot, 8 + slot, 14 + slot]
    TECHNOLOGY[20 + slot] = (f"{name} Design", icon, PART, 0, steps(levels, itertools.count(slot * 100 + 1)))


@dataclass
class Research:
    name: str
    icon: str
    cells: dict = field(default_factory=dict)
    effort: float = 1


def add_technology():
    """Writes the technology attributes, and returns the researches that grant them, by city level."""
    middle = {level: [] for level in range(1, CITY_LEVELS + 1)}
    ids = itertools.count(1)
    for attribute, (name, icon, shown_as, team, schedule) in sorted(TECHNOLOGY.items()):
        for order, (level, value) in enumerate(schedule, 1):
            research_id = 0
            if level != START:
                middle[level].append(Research(f"{name} {roman(order)}" if len(schedule) > 1 else name, icon))
                research_id = level * 100 + 1 + len(middle[level])
            row("Researchattributes", next(ids), AttributesID=attribute, AttributesOrder=order, AttributesValue=value,
                UnlockResearchID=research_id, Battlepower=50 * order, Type=shown_as, AttributesTeamId=team)
    return middle


def add_research(level, n, research, place, needs):
    cost = 200 * level**1.9 * research.effort
    costs = [cost, cost, cost / 4 * (level >= 4), cost / 8 * (level >= 7), cost / 10 * (level >= 10)]
    special = "ResearchType" in research.cells
    return row("Researchtree", level * 100 + n, ResearchName=Text(research.name),
               ResearchIcon=picture("Technology", research.icon, "gold" if special else "parchment"),
               Iconlocation=place, PreResearch=needs, Resource=[nice(amount) for amount in costs],
               ResearchTime=nice(10 * level**2.4 * research.effort), **research.cells)


def foundation(level):
    gain = ["Research speed", "Sailing speed", "Healing speed", "Damage resisted"][level % 4]
    cells = {"attributes": [(bonus(gain), 20)], "DisplayPosition": OPENS_BUILDING.get(level, -1)}
    return Research(*FOUNDATIONS[level - 1], cells, effort=0.5)


def refit(level):
    cells = {"ResearchType": 2, "RewardPropID": RESEARCH_SPEED[level // 8], "RewardNum": 2,
             "attributes": [(bonus("Fleet size"), 100), (bonus("Clinic beds"), 500), (bonus("Protected stores"), 5000)]}
    if level % 5 == 0:
        cells.update(SpecialPropID=BLUEPRINT, NeedPropNum=level // 5)
    return Research(f"Flagship Refit {roman(level)}", "ship-wheel", cells, effort=2)


def add_tree(level, middle):
    tiers = [[foundation(level)], *(middle[n:n + 3] for n in range(0, len(middle), 3)), [refit(level)]]
    ids, above = [], {}
    for tier_number, tier in enumerate(tiers, 1):
        placed = {}
        for column, research in zip({1: [2], 2: [1, 3], 3: [1, 2, 3]}[len(tier)], tier):
            # Between two full rows the lines run straight down; otherwise they meet in one junction.
            needs = [above[column]] if len(above) == len(tier) == 3 else list(above.values())
            placed[column] = add_research(level, len(ids) + 1, research, (tier_number, column), needs)
            ids.append(placed[column])
        above = placed
    return tuple(ids)


def flagship_looks(level):
    """The flagship is rebuilt at every fifth level, and gains a sail."""
    stage = (level - 1) // 5 + 1
    sails = tuple(f"sail_{stage}_{mast}" if n < stage else "0" for n, mast in enumerate("abcd"))
    color = ["sand", "foam", "sky", "gold"][stage - 1]
    return {"SlgPlayerCityModel": f"PlayerCity_{stage}", "Shipsail": sails,
            "Shiphull": (f"head_{stage}", f"tail_{stage}", f"bracket_{stage}"),
            "IsShowEffect": int(level > 1 and level % 5 == 1), "FireEffectRatio": 0.8 + 0.2 * stage,
            "Accessoryshipimage": picture("Accessoryshipimage", "galleon", color, size=512)}


for level, middle in add_technology().items():
    row("Researchgroup", level, ResearchContent=add_tree(level, middle), **flagship_looks(level))
