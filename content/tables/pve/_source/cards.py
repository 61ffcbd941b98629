"""What every entity has: a row, a card with its name and picture, and behaviours."""
from rows import *

FOLDERS = {Kind.Monster: "PveMonster", Kind.Scroll: "SkillIcon", Kind.Attendant: "PveNpc",
           Kind.Npc: "PveNpc"}

# The screens add these two rows to a card by number.
LEAVE = behavior("RemoveEntity", id=1050001)
END_TURN = behavior("NextRound", id=1110001)

# A dark room cannot be entered from another one, so the doors keep track of where the captain is.
IN_DAYLIGHT = condition("CC_GlobalParamCompare", "InDarkRoom", Compare.Equal, 0)
CLIMB_OUT = [behavior("GlobalDictionary", "InDarkRoom", 1, 0), behavior("EnterOrExitDarkRoom", 2)]


def descend(room):
    return [behavior("GlobalDictionary", "InDarkRoom", 1, 1), behavior("EnterOrExitDarkRoom", 1, room)]


def card(id, name, description, texture, stars=1, **cells):
    id = id or next_id("Avatarcards")
    return add("Avatarcards", id, Type=1, Name=text(f"PveCard{id}", name), Des=text(f"PveCard{id}Des", description),
               Texture=texture, Grade=stars, Star=stars, UR=1, **cells)


def group(*entries):
    return add("Behaviorgroup", behaviorGroups=[(each.type, each.id) for each in entries])


def entity(id, kind, name, description, icon, colour, code="", stars=1, sub_id=None, on=None, **cells):
    """`on` maps a trigger to the behaviours it runs, in order, or to a group. The row of its kind has the same id."""
    groups = [(event, steps if isinstance(steps, int) else group(every(*steps))) for event, steps in (on or {}).items()]
    texture = picture(FOLDERS.get(kind, "PveOthers"), icon, colour)
    add("Entity", id, CodeType=code, AvatarId=card(id, name, description, texture, stars), SubType=kind,
        SubId=sub_id or id, behaviorGroupIds=groups, **cells)
    return Loot(Goods.Entity, id)


def rolls(attributes=NOTHING, traits=()):
    """The columns that say what an entity is made with."""
    traits = every(*traits)
    return dict(PropertyRandomType=attributes.type, PropertyRandomId=attributes.id, TraitRandomType=traits.type,
                TraitRandomId=traits.id)


def give(loot, lucky_find=""):
    return behavior("DistributeItem", loot.type, loot.id, lucky_find)


def change(attribute, value, how=Change.Add, *offer):
    return behavior("AttributeChange", how, attribute, value, *offer)


def panel(key, message, *buttons):
    """A button is its text, followed by what it does."""
    params = [text(key, message)]
    for number, (label, *steps) in enumerate(buttons, 1):
        loot = every(*steps)
        params += [text(f"{key}Button{number}", label), loot.type, loot.id]
    return behavior("InteractivePanel", *params)
