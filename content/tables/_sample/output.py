"""Collects the rows, texts and picture recipes of the sample world."""

import itertools
import math
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2]
NOTICE = "# Written by tables/_sample/generate.py: change it there, or add to a file of your own feature.\n"

# Currencies.
GOLD, DIAMOND, IRON, FISH, WOOD, STONE, ALLIANCE_COIN = range(1, 8)

_tables = {}
_texts = {}
_pictures = {}
_loot_ids = itertools.count(1001)


class Text(str):
    """English for a text column. The cell gets a key, and the dictionary the text."""


def row(table, id, **cells):
    """A list is a list cell, a tuple one group of it. Columns left out take their defaults."""
    written = {name: _cell(value, f"{table}_{name}", id) for name, value in cells.items()}
    _tables.setdefault(table, []).append({"Id": str(id), **written})
    return id


def _cell(value, column, suffix):
    if isinstance(value, Text):
        # The levels of one thing share their texts.
        return _texts.setdefault((column, value), f"{column}{suffix}")
    if isinstance(value, (list, tuple)):
        separator = "|" if isinstance(value, list) else ","
        return separator.join(_cell(entry, column, f"{suffix}_{n}") for n, entry in enumerate(value, 1))
    return f"{value:.6g}" if isinstance(value, float) else str(value)


def picture(folder, icon, color="parchment", back=None, frame="plain", size=None, name=None, extension=""):
    """Adds the recipe of a picture and returns its name, which comes from its looks unless given."""
    looks = f"{icon} {back or color} {'' if frame == 'plain' else frame} {size or ''}"
    name = name or "".join(word.capitalize() for word in re.findall(r"\w+", looks))
    frame = "tile" if back and frame == "plain" else frame
    settings = {"frame": frame, "icon": icon, "color": color, "back": back, "size": size}
    recipe = " ".join(f"{key}={value}" for key, value in settings.items() if value)
    if _pictures.setdefault(f"{folder}/{name}{extension}", recipe) != recipe:
        raise ValueError(f"{folder}/{name} has two recipes")
    return name


def loot(*goods, id=None):
    """A Lootfix row that always yields the goods, each (type, id, count). Returns its id."""
    entries = [(10000, kind, goods_id, count, count) for kind, goods_id, count in goods]
    return row("Lootfix", id or next(_loot_ids), lootfix=entries)


def weighted_loot(*goods):
    """A Lootweight row that yields one of the goods, each (type, id, count, weight). Returns its id."""
    entries = [(kind, goods_id, count, count, weight) for kind, goods_id, count, weight in goods]
    return row("Lootweight", next(_loot_ids), lootweight=entries)


def item(id, count=1):
    return "Slgprop", id, count


def reward(*goods):
    """The usual pair of reward columns."""
    return {"RewardType": "LootFix", "RewardID": loot(*goods)}


def nice(number):
    """Rounds to two significant digits, as a designer would."""
    return int(round(number, min(0, 1 - int(math.log10(number))))) if number >= 1 else 0


def roman(number):
    return "X" * (number // 10) + ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"][number % 10]


def files():
    """Yields (path, text) for everything collected."""
    for table, rows in _tables.items():
        columns = list(dict.fromkeys(name for cells in rows for name in cells))
        lines = ["\t".join(cells.get(name, "") for name in columns).rstrip("\t") for cells in rows]
        yield CONTENT / f"tables/{table.lower()}.txt", NOTICE + "#" + "\n".join(["\t".join(columns), *lines]) + "\n"
    texts = "".join(f"{key} = {english}\n" for (_, english), key in _texts.items())
    yield CONTENT / "texts/tables/sample.txt", NOTICE + texts
    recipes = "".join(f"{name:<48} {recipe}\n" for name, recipe in sorted(_pictures.items()))
    yield CONTENT / "art/tables/sample.art", NOTICE + recipes
