"""The names of the player's bonuses and counters, in the order of src/data/PlayerAttributes.h."""

from output import Text, row

POWER, BATTLE, MILITARY, RESOURCES, DEVELOPMENT, RECORDS = range(1, 7)
for id, title in enumerate(["Power", "Battle", "Military", "Resources", "Development", "Records"], 1):
    row("Attributesteam", id, AttributesTeam=Text(title))

WHOLE, RATE = 1, 2
SOLDIERS = ["Swordsman", "Grenadier", "Musketeer", "Artillery"]
GOODS = ["Fish", "Wood", "Iron", "Stone"]


def each(pattern, words):
    return [pattern.format(word) for word in words]


def fighting(pattern):
    return [pattern.format(f"{soldier} {value}") for soldier in SOLDIERS for value in ("attack", "health")]


# Heading, number format, battle power of one unit, names.
BONUSES = [
    (MILITARY, RATE, 2, ["Fleet size bonus"]),
    (MILITARY, WHOLE, 0.5, ["Fleet size"]),
    (BATTLE, WHOLE, 4, ["Hero attack", "Hero health", "Hero wit"]),
    (BATTLE, WHOLE, 10, fighting("{}")),
    (BATTLE, RATE, 3, each("{} counter damage", SOLDIERS) + ["Damage dealt", "Damage resisted"]),
    (BATTLE, RATE, 2, each("{} support", SOLDIERS)),
    (BATTLE, RATE, 2, ["Attack on flagships", "Flagship defence", "Attack on fleets", "Fleet defence"]),
    (BATTLE, RATE, 2, ["Fallen saved as wounded", "Enemy wounded slain", "Plunder"]),
    (MILITARY, RATE, 1, each("{} training bonus", SOLDIERS) + each("{} training speed", SOLDIERS)),
    (MILITARY, WHOLE, 5, each("{} load", SOLDIERS)),
    (MILITARY, WHOLE, 0.2, ["Rally size"]),
    (RESOURCES, RATE, 1, each("{} production", GOODS) + each("{} gathering speed", GOODS)),
    (RESOURCES, WHOLE, 0.01, ["Protected stores"] + each("{} protected", GOODS)),
    (RESOURCES, RATE, 1, ["Protected stores bonus"] + each("{} protection bonus", GOODS)),
    (DEVELOPMENT, RATE, 2, ["Building speed", "Research speed", "Healing speed", "Clinic bed bonus"]),
    (DEVELOPMENT, WHOLE, 0.1, ["Clinic beds"]),
    (DEVELOPMENT, RATE, 2, each("{} savings", ["Building", "Research", "Healing", "Training"])),
    (RESOURCES, WHOLE, 100, ["Territories"]),
    (RESOURCES, RATE, 1, ["Territory income"]),
    (MILITARY, RATE, 1, each("Speed when {}", ["gathering", "hunting", "occupying", "defending", "raiding", "besieging"])),
    (MILITARY, RATE, 3, ["Sailing speed"]),
    (DEVELOPMENT, WHOLE, 20, ["Alliance helps"]),
    (BATTLE, RATE, 3, fighting("{} bonus")),
    (MILITARY, WHOLE, 0.5, each("{} training size", SOLDIERS)),
    (MILITARY, RATE, 1, each("{} load bonus", SOLDIERS)),
    (BATTLE, RATE, 2, ["Wounded who fight on"]),
]

_bonus_ids = {}
for team, number_format, power, names in BONUSES:
    for name in names:
        _bonus_ids[name] = row("Partsattributelibrary", len(_bonus_ids), AttributesDis=Text(name),
                               AttributesTeamId=team, AttributesDataType=number_format, Battlepower=power)

GREAT_BEASTS = ["Venom Wyrm", "Frost Drake", "Magma Drake", "Coral Queen", "Cinder Giant", "Phantom", "Fell Ape"]
UNLISTED = 0

COUNTERS = [
    (POWER, WHOLE, each("{} power", ["Total", "Ship part", "Treasure", "Talent", "Army", "Building", "Research"])),
    (RECORDS, WHOLE, ["Victories", "Defeats", "Attacks won", "Attacks lost"]),
    (RECORDS, RATE, ["Win rate"]),
    (RECORDS, WHOLE, ["Scouting trips", "Enemies slain", "Soldiers lost", "Soldiers healed"]),
    (MILITARY, WHOLE, ["Fleets"]),
    (RECORDS, WHOLE, each("{} gathered", ["Fish", "Wood", "Stone", "Iron"])),
    (RECORDS, WHOLE, each("{} trained", ["Swordsmen", "Musketeers", "Grenadiers", "Artillery"]) + ["Monsters beaten"]),
    (UNLISTED, WHOLE, each("Level {} monsters beaten", range(1, 31))),
    (UNLISTED, WHOLE, ["Depth in the first dungeon", "Pirates beaten"]),
    (UNLISTED, WHOLE, each("Depth in the {} dungeon", ["second", "third", "fourth", "fifth", "sixth"])),
    (UNLISTED, WHOLE, [f"Level {level} {beast} beaten" for beast in GREAT_BEASTS for level in range(5, 31, 5)]),
    (UNLISTED, WHOLE, each("Clock {}", range(1, 6))),
]

_counter_ids = {}
for team, number_format, names in COUNTERS:
    for name in names:
        _counter_ids[name] = row("Statisticsattributes", len(_counter_ids), AttributesDis=Text(name),
                                 AttributesTeamId=team, AttributesDataType=number_format)


def bonus(name):
    return _bonus_ids[name]


def counter(name):
    return _counter_ids[name]
