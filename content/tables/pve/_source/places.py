"""What lies about on the board and who waits there: tonics, chests, obstacles, traders and altars."""
from attributes import *
from cards import *
from items import *

TONIC, GEM = 1, 2


def _pickup(id, kind, name, description, icon, colour, *changes):
    add("Attributeitemtypes", id, AttributeItemType=kind)
    return entity(id, Kind.Attribute, name, description, icon, colour, on={On.Click: [*changes, LEAVE]})


SMALL_TONIC = _pickup(1040001, TONIC, "Tonic", "Restores 30 HP.", "round-bottom-flask", "red", change(HP, 30))
LARGE_TONIC = _pickup(1040002, TONIC, "Strong Tonic", "Restores 90 HP.", "health-potion", "red", change(HP, 90))
COINS_FOUND = _pickup(1040003, GEM, "Coins", "12 coins.", "two-coins", "gold", change(COINS, 12))
GEMS = one_of(_pickup(1040004, GEM, "Whetstone", "Attack +1.", "stone-block", "ember", change(ATTACK, 1)),
              _pickup(1040005, GEM, "Pearl", "Intelligence +1.", "oyster", "sea", change(WITS, 1)),
              _pickup(1040006, GEM, "Lime", "Max HP +8.", "lemon", "moss", change(HP_MAX, 8), change(HP, 8)))


def chest(id, name, loot, icon="locked-chest", colour="wood", lucky_find="", leaves=True):
    steps = [give(loot, lucky_find), *([LEAVE] if leaves else [])]
    return entity(id, Kind.Chest, name, "Open it.", icon, colour, on={On.Click: steps})


CHEST = chest(1050001, "Sea Chest", every(ANY_SCROLL, (one_of((GEAR[1], 50), (GEAR[2], 30), GEAR[3]), 60)),
              lucky_find=1)
_TREASURE = every(RARE_SCROLL, one_of((GEAR[3], 40), (GEAR[4], 50), GEAR[5]), ANY_RUNE, (ANY_PROP, 50))
# One that is given as a reward lands in the bag, and is opened from there.
BIG_CHEST = entity(1050003, Kind.Chest, "Treasure Chest", "Open it.", "open-treasure-chest", "gold",
                   on={On.Click: [give(_TREASURE), LEAVE], On.Use: [give(_TREASURE), USE_UP]})
# Pieces of gear, so that each flies to the bag from its chest.
NOVICE_PRIZES = BY_STARS[1][:4]
NOVICE_CHESTS = [chest(1050011 + i, "Kraken's Hoard", prize, leaves=False) for i, prize in enumerate(NOVICE_PRIZES)]


def scenery(id, name, description, icon, *steps, code="", colour="wood"):
    return entity(id, Kind.Decoration, name, description, icon, colour, code, on={On.Click: steps} if steps else None)


_IN_THE_WAY = behavior("PopTip", text("PveObstacleTip", "Nothing here. Walk on."))
OBSTACLE = one_of(*(scenery(id, name, "It is in nobody's way for long.", icon, _IN_THE_WAY) for id, name, icon in [
    (1060016, "Boulder", "rock"), (1060017, "Driftwood", "log"), (1060018, "Empty Barrel", "barrel"),
    (1060025, "Broken Column", "ionic-column"), (1060026, "Old Anchor", "anchor"), (1060027, "Palm", "palm-tree"),
    (1060028, "Bones", "crossed-bones")]))
PUDDLE = entity(1130001, Kind.Surface, "Tide Pool", "Wet.", "water-splash", "sea")

PRINCESS = scenery(1060001, "The Princess", "She knows the way through the maze.", "tiara",
                   code="AdriersPrincessDecoration")
INVENTOR = scenery(1060002, "The Old Inventor", "He wants nine feathers.", "wing-cloak", code="DaedalusDecoration")
QUEEN = scenery(1060009, "The Island Queen", "She pines for a white bull.", "queen-crown", code="QueenNormalDecoration")
WRECK = scenery(1060013, "Much-Mended Ship", "Not one plank of her is the first.", "ship-wreck",
                code="ShipOfTheseusDecoration")
COLLEGE = scenery(1060015, "Naval College", "Learn a profession, or rise in one.", "graduate-cap",
                  code="ProfessionCollege", colour="sea")
WAY_HOME = scenery(1060037, "The Way Home", "Ends the voyage and counts your spoils.", "sailboat",
                   behavior("OpenSettlementUI"),
                   colour="teal")
SIGNPOST = scenery(1060040, "Signpost", "Saves your voyage.", "wooden-sign", behavior("WoodenPlacard"),
                   behavior("PopTip", text("PveSignpostTip", "You carve your mark.")), LEAVE)
SHRINE = scenery(1100003, "Wayside Shrine", "Makes room for one more profession.", "stone-tablet", panel(
    "PveShrine", "The shrine's keeper offers to make room in your head for another trade.",
    ("Accept", behavior("AddProfessionSlot"), behavior("AddTrait"), behavior("GlobalDictionary", "Shrines", 2, 1),
     LEAVE)),
    code="AltarProp")
CASTAWAY = scenery(1140104, "Castaway's Remains", "He has no more use for his things.", "carrion",
                   code="WertherCorpseDecoration")
scenery(1140114, "Herd's Treasure", "What the sea cows were guarding.", "gems", give(every(GEAR[5], GEAR[4], DOLL)),
        LEAVE)
text("PveItemDes01", "Something glints between her timbers.")
text("PvePrincessGift", "Children cry somewhere deep in the maze. Take this twine, and find your way to them.")
text("PvePrincessThanks", "Thank you, Highness")
# What the maze's folk ask for, and the button that hands it over.
text("PveSubmitButton", "Hand over")
text("PveInventorTip", "Bring me nine feathers.")
text("PveInventorDesc", "I was shut in here to keep the maze's secret. Give me feathers and wax, and I will make wings.")
text("PveQueenTip", "Bring me the white bull.")
text("PveQueenDesc", "I fell in love with a white bull, and now my house is all pasture...")
text("panel0012_btn1desc", "Take it")
text("panel0104_desc", "He waited a long time for a sail.")
text("panel0114_btn1desc", "Search him")

CAVE_ID = 1032001
CAVE_MOUTH = scenery(1060041, "Cave Mouth", "There is something down there.", "cave-entrance", panel(
    "PveCave", "Cold air rises from the dark.", ("Climb down", *descend(CAVE_ID), LEAVE)), colour="violet")
LADDER = scenery(1060042, "Rope Ladder", "Leads back up.", "ladder", *CLIMB_OUT, colour="teal")

TRADER, HELPER = 1, 2


def npc(id, kind, name, description, icon, *steps, group=None):
    add("Npctypes", id, NpcType=kind)
    return entity(id, Kind.Npc, name, description, icon, "sand", on={On.Click: group or steps})


def _store(kind, wares, count, *more):
    return behavior("OpenStore", kind, wares.type, wares.id, count, *more)


PEDLAR = npc(1140110, TRADER, "Pedlar", "Sells you one thing, and moves on.", "shop",
             _store(1, one_of(SCROLL_WARES, GEAR_WARES), 3))
FENCE = npc(1140111, TRADER, "Fence", "Keeps the best for good customers.", "hooded-figure",
            _store(2, GEAR_WARES, 3, RARE_WARES.type, RARE_WARES.id, 3))
RUNESMITH = npc(1140112, HELPER, "Runesmith", "Sets runes into equipment.", "blacksmith", behavior("OpenInlayUIForm"))
_COMPOSE = behavior("ComposeItem")
TINKER = npc(1140113, HELPER, "Tinker", "Makes one thing out of several.", "cauldron", _COMPOSE)
_SACRIFICE = behavior("SacrificeItem")
SUNLIT_ALTAR = npc(1140117, HELPER, "Sunlit Altar", "Trades an item for others, or strengthens a staff.", "star-altar",
                   _SACRIFICE, LEAVE)
SUNKEN_ALTAR = npc(1140118, HELPER, "Sunken Altar", "Trades an item for others, but saps a staff.", "sword-altar",
                   _SACRIFICE, LEAVE)
ALTARS = one_of((SUNLIT_ALTAR, 30), SUNKEN_ALTAR)


def _favour(id, name, icon, message, *buttons):
    return npc(id, HELPER, name, message, icon, panel(f"PveFavour{id}", message,
                                                      *((*button, LEAVE) for button in buttons)))


npc(1140100, HELPER, "Scholar", "Knows what goes with what.", "wisdom", _COMPOSE)
_favour(1140102, "Bosun", "strong-man", "Let's put some muscle on you.", ("Haul ropes", change(ATTACK, 3)),
        ("Eat hearty", change(HP_MAX, 25)))
npc(1140103, TRADER, "Quartermaster", "Has brought some of the ship's stores.", "cargo-crate",
    _store(1, SCROLL_WARES, 3))
_favour(1140200, "Herald", "trumpet-flag", "A wyrm's head! The whole coast shall hear of it.",
        ("Take a bow", give(WYRM_SCALE)))
_favour(1140201, "Wandering Smith", "anvil-impact", "I heard that blade from a mile off.",
        ("Hone my weapon", change(ATTACK, 4)))
_favour(1140202, "Master Smith", "sword-smithing", "Fine steel. I'll trade you for it.", ("Trade", give(GEAR[4])))
_favour(1140215, "Clockwork Cabinet", "gears", "The key fits.", ("Turn it", behavior("MonsterUseSkill", summon(
    "DecorationKulTirasMatrixPunchograph3005ASummon", "Unwind", "Opens a hidden drawer."))))
_favour(1140216, "Hidden Drawer", "key-lock", "Something rattles inside.",
        ("Open it", give(every(RARE_SCROLL, ANY_RUNE))))
SEALED_TOMB = _favour(1140120, "Sealed Tomb", "tombstone", "Gold, most likely. And its owners.", (
    "Break the seal", give(GEAR[3]), behavior("MonsterUseSkill",
                                              summon("DecorationUndeadHallsSummon", "Disturb", "Wakes the dead."))))

FLOTSAM = npc(1140135, HELPER, "Flotsam", "Search one part of it.", "wooden-crate", behavior("ThreeChooseOne", *[
    cell for place in [one_of(SCROLLS["FireBall"], SCROLLS["IceCone"], SCROLLS["WindBlade"], SCROLLS["LifeShield"]),
                       one_of(change(COINS, 15), change(COINS, 40)),
                       one_of(change(HP, 60), change(ATTACK, 2), change(WITS, 2))]
    for cell in (place.type, place.id)]))
# The three places to search in it, in the order of its cells.
for number, icon, colour in [(290, "scroll-unfurled", "sea"), (291, "locked-chest", "gold"), (292, "cauldron", "ember")]:
    named_picture("ANewUI", f"SlgBuildingView_{number}_Texture",
                  f"frame=tile size=192 icon={icon} back={COLOURS[colour]}")


def _offer(attribute, name, icon, coins, *values):
    """The screens read the price from the first entry, which is never drawn."""
    looks = text(f"PveOffer{attribute}", name + " +{0}"), picture("ANewUI", icon, "sea", frame="medal", size=128)
    return one_of((price(0, coins), 0), *(change(attribute, value, Change.Add, *looks) for value in values))


SEA_DAUGHTER = npc(1140136, HELPER, "The Sea's Daughter", "Grants one wish, at a price.", "mermaid", group=group(
    _offer(ATTACK, "Attack", "crossed-swords", 30, 3, 4, 5), _offer(WITS, "Intelligence", "brain", 30, 3, 4, 5),
    _offer(HP_MAX, "Max HP", "heart-plus", 30, 25, 35, 45), panel("PveSeaDaughter", "What do you wish for, sailor?",
                                                                  ("Wish",))))
