"""The attributes that fighters have, and the sets of bonuses that things give."""
from rows import *

# Stored values.
COINS, ATTACK, WITS, HP, HP_MAX, HIT, DODGE, CRIT, CRIT_DAMAGE, BLOCK = 1, 2, 3, 4, 5, 6, 7, 9, 11, 69

# Name in bonuses(): id, name, whether it is a percentage. These are the ones that items and professions may give.
BONUSES = {
    "attack": (12, "Attack", False), "wits": (13, "Intelligence", False), "hp": (15, "Max HP", False),
    "hit": (16, "Accuracy", True), "dodge": (17, "Dodge", True), "crit": (19, "Critical chance", True),
    "attack_percent": (23, "Attack", True), "hp_percent": (24, "Max HP", True),
    "wits_percent": (25, "Intelligence", True), "physical": (29, "Physical damage", True),
    "magic": (31, "Spell damage", True), "fire": (38, "Fire damage", True), "ice": (40, "Ice damage", True),
    "guard": (44, "Damage reduction", True), "armour": (45, "Physical resistance", True),
    "ward": (46, "Spell resistance", True), "healing": (85, "Healing received", True),
    "luck": (116, "Lucky finds", True), "block": (122, "Block", True), "coins": (121, "Coins found", True),
    "daunt": (22, "Enemy attack lowered by", False),
}

BASE, ATTACHED = 1, 2


def _attribute(id, name, percent, kind, shown, monsters=-1):
    add("Entityattributes", id, Percent=int(percent), Des=text(f"PveAttribute{id}", name), HeroAttributes=-1,
        MonsterAttributes=monsters, AttributeType=kind, Order=id, Display=str(shown))


_attribute(COINS, "Coins", False, BASE, False)
_attribute(ATTACK, "Attack", False, BASE, True)
_attribute(WITS, "Intelligence", False, BASE, True)
_attribute(HP, "HP", False, BASE, False)
_attribute(HP_MAX, "Max HP", False, BASE, True, monsters=1)
for id, name in [(HIT, "Accuracy"), (DODGE, "Dodge"), (CRIT, "Critical chance"), (CRIT_DAMAGE, "Critical damage"),
                 (BLOCK, "Block")]:
    _attribute(id, name, True, ATTACHED, True)
for id, name in [(8, "Dodge limit"), (10, "Critical limit")]:
    _attribute(id, name, True, ATTACHED, False)
# The bag lists the totals, so of the bonuses only those that add to nothing else.
for key, (id, name, percent) in BONUSES.items():
    _attribute(id, name, percent, ATTACHED, key in "physical magic fire ice guard armour ward luck".split())


def attribute_set(*entries):
    lines = "\n".join(f"{{{2 * i}}} {{{2 * i + 1}}}" for i in range(len(entries)))
    tips = text(f"PveAttributeLines{len(entries)}", lines)
    return Loot(Goods.Attributes, add("Mazeattributes", attributeDefine=entries, AttributeTips=tips))


def bonuses(**values):
    return attribute_set(*((BONUSES[key][0], value) for key, value in values.items())) if values else NOTHING
