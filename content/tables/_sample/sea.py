"""What the open sea holds: monsters, resource points, territories, pirates and named waters."""

from attributes import GREAT_BEASTS
from items import *
from output import *
from troops import PIRATE_SHIP

HUNT, RALLY = 1, 2
MONSTER_LEVELS = 30
# Each kind fills five levels.
MONSTERS = [("Reef Crab", "crab", "rose"), ("Grey Shark", "shark-jaws", "steel"), ("Stinging Bloom", "jellyfish", "purple"),
            ("Lantern Jaw", "angler-fish", "amber"), ("Sea Serpent", "sea-serpent", "green"),
            ("Kraken", "kraken-tentacle", "teal")]
BEAST_LOOKS = [("hydra", "green"), ("sea-dragon", "sky"), ("dragon-head", "red"), ("nautilus-shell", "rose"),
               ("rock-golem", "amber"), ("ghost", "foam"), ("gorilla", "purple")]


_loots = {}
# What a monster's groups fire in a replay, and their glow while they take aim.
MONSTER_SHOT, MONSTER_READY = "EFF_ReplayShot_Brine", "EFF_ReplayReady_Deep"


def add_monster(id, kind, name, icon, color, level, might, loot_of=None, **cells):
    soldiers, health, attack = nice(8 * might * level**1.5), 8 + level, 4 + level // 2
    power = round(4 * soldiers * (0.7 + level / 10))
    tier = (level - 1) // 10
    drops = [item(FISH_PACKS[tier], might), item(HERO_EXPERIENCE[tier], might), item(4101 + 10 * tier + level % 4)]
    first_drops = [item(DIAMOND_PACKS[0], 1 + level // 5), item(DRIFTING_CHEST)]
    face = picture("MonsterIcon", icon, color, back="deep", frame="medal", size=192)
    # A monster may drop what another one drops.
    drop_id, first_drop_id = _loots[id] = _loots[loot_of] if loot_of else (loot(*drops), loot(*first_drops))
    row("Monsterslg", id, Name=Text(name), ArtResources="Monster_" + name.replace(" ", ""), Icon=face, MailIcon=face,
        Bust=picture("MonsterIcon", icon, color, size=384), Quality=min(tier + kind, 4), Type=kind, RefreshTime=3600,
        Level=level, Action=5 * kind, Number=4 * soldiers, Hp=health, Attack=attack, soldier=[(soldiers, health, attack, MONSTER_SHOT, MONSTER_READY)] * 4,
        DropIcon=[goods[1] for goods in drops], DropType="LootFix", DropID=drop_id, LeadExp=20 * might * level,
        FirstDropIcon=[goods[1] for goods in first_drops], FirstDropType="LootFix", FirstDropID=first_drop_id,
        ApproximateContrast=power, NoNeedContrast=2 * power, **cells)
    return id


for level in range(1, MONSTER_LEVELS + 1):
    # They must be beaten in order, and the city must keep up.
    add_monster(level, HUNT, *MONSTERS[(level - 1) // 5], level, 1, BattleGroup=1, BattleOrder=level, BattleType=1,
                BattleLevel=max(level // 2, 1))

BEAST_LEVELS = range(5, MONSTER_LEVELS + 1, 5)
BEASTS = {name: [add_monster(n * 100 + level, RALLY, name, *looks, level, 5) for level in BEAST_LEVELS]
          for n, (name, looks) in enumerate(zip(GREAT_BEASTS, BEAST_LOOKS), 1)}

# The tutorial shows a new admiral these two close to the harbour.
TUTORIAL_MONSTERS = [add_monster(id, HUNT, *MONSTERS[0], 1, 1, loot_of=1) for id in (10001, 10002)]

RESOURCE_LEVELS = range(1, 6)
# Currency: name, model, how plentiful it is, the city level from which it can be gathered.
RESOURCE_POINTS = {IRON: ("Iron Reef", "Iron", 0.25, 5), FISH: ("Fishing Ground", "Fish", 1, 1),
                   WOOD: ("Wooded Islet", "Wood", 1, 1), STONE: ("Sea Stack", "Stone", 0.5, 3)}
for currency, (name, model, plenty, city_level) in RESOURCE_POINTS.items():
    for level in RESOURCE_LEVELS:
        row("Collectionyard", currency * 100 + level, Name=Text(name), ArtResources=f"Resource_{model}",
            Icon=picture("SlgPropIcon", *CURRENCIES[currency][1:3]), Level=level, LimitLevel=city_level, Type=currency,
            Weight=1, RefreshTime=7200, Reserves=nice(10000 * plenty * level**1.5), Speed=nice(3600 * plenty * (3 + level)))

for level in RESOURCE_LEVELS:
    row("Resourceoutput", level, **{"yield": [(currency, nice(120 * RESOURCE_POINTS[currency][2] * level))
                                              for currency in (FISH, WOOD, STONE, IRON)[:level + 1]]})

# By ETargetSearchType, whose resource values are the currency ids.
SEARCHES = [(HUNT, "Monsters", "shark-jaws", "steel", range(1, MONSTER_LEVELS + 1)),
            (RALLY, "Great Beasts", "sea-dragon", "red", BEAST_LEVELS),
            *((currency, *CURRENCIES[currency][:3], RESOURCE_LEVELS) for currency in (FISH, WOOD, STONE, IRON))]
for id, (kind, name, icon, color, levels) in enumerate(SEARCHES, 1):
    row("Targetsearch", id, Type=kind, Name=Text(name), Icon=picture("ANewUI", icon, color), Level=list(levels))

for id, (name, icon, color) in enumerate([("Special", "round-star", "gold"), ("Friend", "shaking-hands", "green"),
                                          ("Enemy", "crossed-swords", "red")], 1):
    row("Querypagetab", id, TabName=Text(name), TabIcon=picture("MapSignTag", icon, color))

PIRATES = ["Wreckers", "Red Sash Raiders", "Gallows Crew", "Black Gull's Own"]
for wave, name in enumerate(PIRATES, 1):
    for ship in range(1, min(wave, 3) + 1):
        row("Pirateattack", wave * 10 + ship, WaveNum=wave, ArriveTime=60 + 20 * ship, Distance=6 + 2 * ship,
            Name=Text(name), Level=wave, ModeID=PIRATE_SHIP, Force=60 * wave**2, piratehero=[(wave + ship, 20, 10)],
            SoldierNum=40 * wave**2)

# Three by three, from the south-west.
WATERS = [
    ("Sea of Embers", "Warm water over restless ground."), ("Spice Strait", "You smell the ports before you see them."),
    ("Pearl Shallows", "Bright, calm and full of reefs."), ("Sunset Reach", "The last water on the old charts."),
    ("Crown Sea", "Whoever holds it holds every trade route."), ("Jade Gulf", "Green as glass on a still morning."),
    ("Whale Road", "Cold, grey and generous."), ("Frostwater", "The ice sings here at night."),
    ("Storm Cradle", "Where the bad weather is born."),
]
X_EDGES, Y_EDGES = [0, 333, 667, 1000], [0, 233, 467, 700]
for n, (name, description) in enumerate(WATERS):
    y, x = divmod(n, 3)
    row("Seaarea", n + 1, Name=Text(name), Dis=Text(description),
        vpos=[(X_EDGES[x], Y_EDGES[y]), (X_EDGES[x + 1] - 1, Y_EDGES[y + 1] - 1)])
