"""The means to fill the tables. Rows that nothing names by number get their ids here."""
from collections import defaultdict, namedtuple
from enum import IntEnum

# The first automatic id. Those of the tables that other features share stay clear of theirs.
FIRST_IDS = {"Lootfix": 1402001, "Lootweight": 1402001, "Behavior": 1200001, "Trait": 300001, "Pveskill": 20001,
             "Avatarcards": 1200001, "Music": 13001}

Goods = IntEnum("Goods", "Entity LootFix LootWeight DynamicRandom Condition Behavior Trait Money Attributes "
                         "BehaviorGroup Profession Price")
Kind = IntEnum("Kind", "Hero Monster Dungeon Attribute Chest Decoration Equipment Prop Scroll Misc Attendant Missile "
                       "Surface Npc")
On = IntEnum("On", "Click Use Cast Equip Unequip Obtain Round")
School = IntEnum("School", "Fire Dirt Ice Wind Light Dark Normal Arrow Survival Conjure Scarlet Voodoo AllScroll")
Target = IntEnum("Target", "Enemy Boss Elite Monster Friend Self Attendant FriendWithHp AllEnemies Hero Everyone "
                           "SingleFriend OwnSide MonsterNoBoss")
Effect = IntEnum("Effect", "Damage Assist Recover")
Source = IntEnum("Source", "NormalAttack Scroll Missile Item Trait Monster")
Change = IntEnum("Change", "Add AddPercent Subtract SubtractPercent Set")
Compare = IntEnum("Compare", "Equal NotEqual More AtLeast Less AtMost")
Rank = IntEnum("Rank", "Normal Elite Boss")
Magic, Physical = 1, 2

COLOURS = {"red": "#8c2f2a", "ember": "#a8521f", "sand": "#94753a", "moss": "#3f6b3a", "teal": "#1f6b6b",
           "sea": "#24527e", "violet": "#553a7d", "slate": "#414b57", "gold": "#a8842a", "wood": "#5f4228"}

# Anything that a loot roll can yield.
Loot = namedtuple("Loot", "type id count", defaults=[1])
NOTHING = Loot(0, 0)

_tables = defaultdict(dict)
_shared = {}
_texts = {}
_pictures = {}
_sounds = {}


def next_id(table):
    first = FIRST_IDS.get(table, 1)
    return max((id for id in _tables[table] if first <= id < first + 90000), default=first - 1) + 1


def add(table, id=None, **cells):
    """Adds a row and returns its id. Rows without an id of their own are shared when they are equal."""
    if id is None:
        key = table, repr(cells)
        if key in _shared:
            return _shared[key]
        id = _shared[key] = next_id(table)
    assert id not in _tables[table], f"{table} has two rows {id}"
    _tables[table][id] = cells
    return id


def row(table, id):
    return _tables[table][id]


def text(key, english):
    """Defines a text and returns its key."""
    if not english:
        return ""
    assert _texts.setdefault(key, english) == english, f"Two texts for {key}"
    return key


def english(key):
    return _texts[key]


def picture(folder, icon, back, frame="tile", size=192):
    """Defines a picture and returns its name within the folder."""
    name = "Pve" + "".join(word.capitalize() for word in f"{icon}-{back}".split("-"))
    return named_picture(folder, name, f"frame={frame} size={size} icon={icon} back={COLOURS[back]}")


def named_picture(folder, name, recipe):
    _pictures[f"{folder}/{name}"] = recipe
    return name


def sound(name, recipe, loop=False):
    """Defines a sound and returns its row."""
    _sounds[f"Audio/Music/{name}.mp3"] = recipe
    return add("Music", MusicName=name, Volume=0.6 if loop else 0.9, Loop=int(loop))


def every(*loot):
    """All of these. A pair (loot, percent) is a chance."""
    loot = [each if not isinstance(each, Loot) else (each, 100) for each in loot]
    if not loot:
        return NOTHING
    if len(loot) == 1 and loot[0][1] == 100 and loot[0][0].count == 1:
        return loot[0][0]
    return Loot(Goods.LootFix, add("Lootfix", lootfix=fixed_entries(loot)))


def fixed_entries(chances):
    return [(100 * percent, each.type, each.id, each.count, each.count) for each, percent in chances]


def one_of(*loot):
    """One of these. A pair (loot, weight) is more or less likely than the usual 10."""
    loot = [each if not isinstance(each, Loot) else (each, 10) for each in loot]
    entries = [(each.type, each.id, each.count, each.count, weight) for each, weight in loot]
    return Loot(Goods.LootWeight, add("Lootweight", lootweight=entries))


def times(count, loot):
    return loot._replace(count=count)


def condition(code, *params):
    return Loot(Goods.Condition, add("Condition", CodeType=code, Params=params))


def behavior(code, *params, id=None):
    return Loot(Goods.Behavior, add("Behavior", id, CodeType=code + "Behavior", Params=params))


def _cell(value, separators="|,"):
    if isinstance(value, Loot):
        value = value.id
    if isinstance(value, (list, tuple)):
        return separators[0].join(_cell(each, separators[1:]) for each in value)
    return str(int(value)) if isinstance(value, IntEnum) else str(value)


def _table_text(rows):
    columns = list(dict.fromkeys(column for cells in rows.values() for column in cells))
    lines = [["#Id", *columns]] + [[id, *(cells.get(column, "") for column in columns)] for id, cells in rows.items()]
    return "".join("\t".join(map(_cell, line)).rstrip("\t") + "\n" for line in lines)


def files(content):
    notice = "# Written by content/tables/pve/generate.py: change its sources, not this file.\n"
    for table, rows in _tables.items():
        yield content / f"tables/pve/{table.lower()}.txt", notice + _table_text(rows)
    escaped = {key: english.replace("\n", "\\n").replace("\0", "\\s") for key, english in _texts.items()}
    yield content / "texts/pve/rows.txt", notice + "".join(f"{key} = {value}\n" for key, value in escaped.items())
    yield content / "art/pve/rows.art", notice + "".join(f"{name} {how}\n" for name, how in sorted(_pictures.items()))
    yield content / "sounds/pve/rows.sounds", notice + "".join(f"{name} {how}\n" for name, how in _sounds.items())
