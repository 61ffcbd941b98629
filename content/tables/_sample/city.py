"""The buildings of the flagship and the dungeon gates around it. The city plane is 50.5 by 30.3 units."""

from output import *
from research import CITY_LEVELS, OPENS_BUILDING, flagship_looks

CITY, DUNGEON, ACTIVITY = 1, 2, 3
# Half the width and height of what can be tapped.
ROOM_REACH, COLLEGE_REACH = (1.75, 1.5), (3.6, 3.2)
# In the order of BuildingID: kind, name, description, figure, position, and for a gate its dungeon and admiral level.
ENTRIES = [
    (CITY, "College", "Research here raises your city's level.", "College", (25.25, 16.8)),
    (CITY, "Barracks", "Trains soldiers.", "Barracks", (21.6, 11.7)),
    (CITY, "Staff Room", "Assigns heroes to fleets.", "Staff", (25.25, 11.7)),
    (CITY, "Gun Deck", "Sets who defends the city.", "Defense", (28.9, 11.7)),
    (CITY, "Clinic", "Heals the wounded.", "Clinic", (21.6, 8.6)),
    (CITY, "Smithy", "Makes and strengthens ship parts.", "Smithy", (25.25, 8.6)),
    (DUNGEON, "Cutthroat Cove", "Where every adventurer begins.", "Cove", (10, 8.6), 1031000, 1),
    (DUNGEON, "The Drowned Labyrinth", "Something stirs below.", "Labyrinth", (40.6, 8.6), 1033000, 4),
    (DUNGEON, "Isle of Mists", "Few come back unchanged.", "Mists", (44.6, 12), 1033001, 8),
    (DUNGEON, "The Spice Coast", "Bring a lantern.", "Spice", (45.4, 7.8), 1033002, 12),
    (DUNGEON, "Wyrm Reef", "Bring two.", "Reef", (41, 14), 1033003, 16),
    (DUNGEON, "The Sunken Tombs", "Nobody has seen the bottom.", "Tombs", (45, 16), 1036001, 20),
    (DUNGEON, "Smugglers' Jungle", "It opens anew each day.", "Jungle", (9, 12.8), 1035001, 6),
    (DUNGEON, "Edge of the Mists", "A short trial for a new hero.", "Edge", (4.8, 10.4), 1034024, 2),
    (ACTIVITY, "Harbour Office", "Keeps the rankings of all captains.", "Sign", (5, 14.8)),
    (ACTIVITY, "Notice Board", "The day's work and its pay.", "DailyTask", (28.9, 8.6)),
]
opening_research = {building: level * 100 + 1 for level, building in OPENS_BUILDING.items()}
# Gates that open only once the captain has gone far enough in another dungeon: the entry, that dungeon and its row.
FURTHER_GATES = {11: (1033002, 10)}
for id, (kind, name, description, figure, (x, z), *gate) in enumerate(ENTRIES, 1):
    across, up = COLLEGE_REACH if id == 1 else ROOM_REACH
    row("Citybasics", id, Buildingname=Text(name), BuildingType=kind, UnlockLv=opening_research.get(id, 0),
        BuildingDescription=Text(description), AnimationResources=f"City_{figure}", Coordinate=(x, z),
        TouchcoordinatesLeftUp=(round(x - across, 2), round(z + up, 2)),
        TouchcoordinatesRightDown=(round(x + across, 2), round(z - up, 2)),
        OpenState=1, **dict(zip(["DungeonID", "UnlockPlayer"], gate)),
        **dict(zip(["UnlockDungeon", "UnlockDungeonF"], FURTHER_GATES.get(id, ()))))


def producer(currency, per_level):
    return lambda n: {"ProductionType": currency, "ProductionSpeed": per_level * n, "MaxCapacity": 10 * per_level * n}


def barracks(kind):
    return lambda n: {"UnlockArms": kind * 100 + (n + 3) // 4}


# By EBuildingType: name, icon, description, and the columns of its own table at level n.
BUILDINGS = {
    1: ("Flagship", "galleon", "The heart of your city.", lambda n: {"TerritoriesNum": 2 + n // 3, **flagship_looks(n)}),
    2: ("College", "graduate-cap", "Speeds up research.", lambda n: {"UpgradeEffect": 10 * n}),
    3: ("Smithy", "anvil", "Makes ship parts.", lambda n: {"ProduceParts": (101 + n // 8, 201 + n // 8), "ReduceEnhanceCost": n}),
    4: ("Warehouse", "barrel", "Keeps goods from plunder.",
        lambda n: {"KeepFish": 5000 * n, "KeepWood": 5000 * n, "KeepStone": 2000 * n, "KeepIron": 1000 * n}),
    5: ("Gun Tower", "watchtower", "Fires on attackers.", lambda n: {"Attack": 100 * n}),
    6: ("Shooting Range", "musket", "Trains musketeers.", barracks(2)),
    7: ("Fencing Hall", "crossed-sabres", "Trains swordsmen.", barracks(1)),
    8: ("Powder House", "unlit-bomb", "Trains grenadiers.", barracks(3)),
    9: ("Gun Foundry", "cannon", "Trains artillery.", barracks(4)),
    10: ("Iron Works", "metal-bar", "Produces iron.", producer(IRON, 25)),
    11: ("Quarry", "stone-pile", "Produces stone.", producer(STONE, 50)),
    12: ("Sawmill", "wood-pile", "Produces wood.", producer(WOOD, 100)),
    13: ("Fishery", "double-fish", "Produces fish.", producer(FISH, 100)),
    14: ("Crow's Nest", "spyglass", "Warns of fleets on their way.", lambda n: {"ReconnoitreLv": n}),
    15: ("Shipyard", "caravel", "Fits out fleets.",
         lambda n: {"ExpeditionNum": 500 * n, "UnlockFleetNum": 1 + n // 6, "PvpHeroNum": 1 + n // 5}),
    16: ("Clinic", "health-normal", "Heals the wounded.", lambda n: {"TreatmentNum": 500 * n}),
    17: ("Drill Yard", "whistle", "Trains more soldiers at once.", lambda n: {"TrainNum": 50 * n, "TrainSpeedReduce": 10 * n}),
    18: ("Wardroom", "captain-hat-profile", "Houses the fleet's heroes.", lambda n: {"PvpHeroNum": 1 + n // 5}),
    19: ("Tavern", "beer-stein", "Heroes drink here.", lambda n: {"PveHeroNum": 1 + n // 5}),
    20: ("Embassy", "shaking-hands", "Receives allies.", lambda n: {"HelpTime": 60 + 3 * n, "ReinforcementsNum": 1500 * n}),
    21: ("War Room", "swords-emblem", "Gathers rallies.", lambda n: {"AggregateNum": 3000 * n, "MemberNum": 3 + n // 4}),
    22: ("Bulwark", "stone-wall", "Holds off attackers.",
         lambda n: {"CityDefense": 500 * n, "DefensiveHeroNum": 1 + n // 5, "TrapCapacity": 100 * n}),
    25: ("Hidden Cove", "cave-entrance", "Shelters soldiers from attack.", lambda n: {"HedgeNum": 500 * n}),
    26: ("Freight Office", "wooden-crate", "Ships goods to allies.",
         lambda n: {"TransportVolume": 10000 * n, "TaxRate": 0.2 - 0.006 * n, "Queue": 1 + n // 13, "TransportSpeed": 1.0}),
}
ENTRY_OF_BUILDING = {2: 1, 3: 6, 16: 5, 17: 2, 18: 3, 22: 4}
for kind, (name, icon, description, values) in BUILDINGS.items():
    art = picture("SlgPropIcon", icon, back="sea")
    position = ENTRIES[ENTRY_OF_BUILDING.get(kind, 3) - 1][4]
    for level in range(1, CITY_LEVELS + 1):
        id, cost = kind * 100 + level, nice(150 * level**1.9)
        row(f"Building{kind}", id, Type=kind, **values(level))
        row("Buildingsurface", id, Buildingname=Text(name), BuildingDescription=Text(description), Iconname=art,
            ArtResources=art, Coordinate=position, Buildingtopui=position)
        row("Buildingupgradetable", id, Type=kind, NeedTime=nice(10 * level**2.4), NeedFish=cost, NeedWood=cost,
            Battlepower=20 * level, MainlordExp=10 * level)
