"""What goes into the bags: scrolls, equipment, runes and props."""
from enum import IntEnum

import traits as t
from attributes import *
from cards import *
from skills import *
from skills import E, S, T

PICK_UP = [behavior("PickupItem")]
USE_UP = behavior("RemoveItemFromItemBag")
STAR_COLOURS = [None, "slate", "moss", "sea", "violet", "ember", "gold"]


def _scroll(id, kind, skill_id, icon, stars, description):
    school = row("Pveskill", skill_id)["Type"]
    add("Scroll", skill_id, Level=stars, Type=school, UpperLimit=12 - 2 * stars, QualityType=1 + (stars > 2),
        DecomposePrice=5 * stars)
    cast = [behavior("UseSkill", skill_id), behavior("RemoveItemFromScrollBag"), END_TURN]
    return entity(id, kind, english(row("Pveskill", skill_id)["Name"]), description, icon,
                  SCHOOL_COLOURS.get(school, "wood"),
                  stars=stars, sub_id=skill_id, on={On.Click: PICK_UP, On.Cast: cast})


SCROLLS = {code: _scroll(1080000 + id, Kind.Scroll, id, icon, stars, "A scroll. Reading it takes your turn.")
           for code, (id, icon, stars) in SCROLL_SKILLS.items()}
THROWN = [
    _scroll(1120301, Kind.Missile, skill("SharpArrow", "Throwing Knife", "Deals {0} damage.", S.Arrow, E.Damage,
                                         T.Enemy),
            "thrown-knife", 1, "Good for one throw."),
    _scroll(1120302, Kind.Missile, skill("TenThousandArrows", "Grenado", "Deals {0} damage to every enemy.", S.Arrow,
                                         E.Damage, T.AllEnemies), "unlit-bomb", 2, "Good for one throw."),
]


def _scrolls_of(*stars):
    return [SCROLLS[code] for code, (_, _, level) in SCROLL_SKILLS.items() if level in stars]


COMMON_SCROLL = one_of(*_scrolls_of(1), (SCROLLS["FireBall"], 15), *THROWN)
GOOD_SCROLL = one_of(*_scrolls_of(2))
RARE_SCROLL = one_of(*_scrolls_of(3, 4))
ANY_SCROLL = one_of((COMMON_SCROLL, 60), (GOOD_SCROLL, 30), (RARE_SCROLL, 10))

Part = IntEnum("Part", "Head Clothes Belt Hand Shoes Weapon Special Cloak Ring Ornament Necklace")
LEVELS, SOCKETS, TAKES_WORDS, COMPOSES = 1, 2, 3, 4
BY_STARS = {stars: [] for stars in range(1, 7)}


def equipment(id, part, stars, name, icon, traits=(), suit=0, specials=(), code="", found=True, about="", **values):
    add("Equip", id, Part=part, SuitId=suit, DecomposePrice=10 * stars, equipGroupIds=specials, Sort=id,
        **rolls(bonuses(**values), traits))
    item = entity(id, Kind.Equipment, name, about or "Equip it to gain its bonuses.", icon, STAR_COLOURS[stars], code,
                  stars,
                  on={On.Click: PICK_UP})
    if found:
        BY_STARS[stars].append(item)
    return item


def suit(id, name, pieces, trait, **values):
    add("Suit", id, Name=text(f"PveSuit{id}", name), PropertyRandomType=Goods.Attributes, Attribute=bonuses(**values),
        Trait=Goods.Trait, TraitRandomId=trait, SuitId=pieces)


for piece in [
    (Part.Weapon, "Rusty Cutlass", "Boarding Axe", "Captain's Sabre", "machete", "battle-axe", "saber-slash", "attack",
     4),
    (Part.Head, "Bandana", "Tricorne", "Admiral's Bicorne", "bandana", "pirate-hat", "captain-hat-profile", "wits", 4),
    (Part.Clothes, "Sailcloth Shirt", "Oilskin Coat", "Cuirass", "shirt", "pirate-coat", "breastplate", "hp", 30),
    (Part.Belt, "Rope Belt", "Sword Belt", "Powder Belt", "rope-coil", "belt", "belt-armor", "hp", 20),
    (Part.Hand, "Rigger's Gloves", "Duelling Gloves", "Iron Hook", "gloves", "gauntlet", "pirate-hook", "crit", 4),
    (Part.Shoes, "Deck Shoes", "Sea Boots", "Boarding Boots", "slippers", "boots", "leather-boot", "dodge", 3),
    (Part.Cloak, "Boat Cloak", "Storm Cloak", "Cloak of Mists", "cape", "cloak", "cloak-dagger", "guard", 3),
    (Part.Ring, "Copper Ring", "Signet Ring", "Pearl Ring", "ring", "skull-signet", "diamond-ring", "magic", 6),
    (Part.Necklace, "Shark Tooth", "Coral Beads", "Siren's Locket", "tooth", "pearl-necklace", "gem-pendant", "healing",
     8),
]:
    part, names, icons, (bonus, step) = piece[0], piece[1:4], piece[4:7], piece[7:]
    for stars in (1, 2, 3):
        equipment(1070300 + 10 * part + stars, part, stars, names[stars - 1], icons[stars - 1],
                  specials=[(SOCKETS, 2)] if stars == 3 else (), **{bonus: step * stars})

PLAIN_BLADE = equipment(1070201, Part.Weapon, 3, "Runesmith's Blade", "rune-sword",
                        specials=[(SOCKETS, 4), (TAKES_WORDS, 1)],
                        about="Runes set into it can form words.", attack=8)
PLAIN_COAT = equipment(1070202, Part.Clothes, 3, "Runesmith's Coat", "leather-vest",
                       specials=[(SOCKETS, 3), (TAKES_WORDS, 1)],
                       about="Runes set into it can form words.", hp=60)
equipment(1070203, Part.Ornament, 4, "Lucky Doubloon", "two-coins", luck=15, coins=20)
equipment(1070204, Part.Weapon, 4, "Lamprey", "curvy-knife", [t.leech(2)], attack=14)
equipment(1070205, Part.Special, 4, "Alchemist's Lens", "magnifying-glass", [t.TRANSMUTE, t.STUDIED], wits=12)
equipment(1070206, Part.Cloak, 4, "Black Flag", "pirate-flag", [t.DAUNTING, t.LAST_STAND], guard=8)
equipment(1070207, Part.Special, 4, "Turtle Shell", "turtle-shell", [t.spiked_shield(2)], block=8, armour=10)
equipment(1070208, Part.Necklace, 5, "Wyrm's Blood Charm", "dragon-orb",
          [t.trait("HeroUseSkillOnStartRoundTrait", "Wyrm's Blood", "Regain a tenth of your HP every eighth round.",
                   "drop",
                   mend("EquipmentKulTirasOnyxiaBloodTalisman", "Wyrm's Blood"), when=[t.rounds(8)])], hp_percent=15)

# The novice's set: the screens teach with these two.
NOVICE_SWORD = equipment(1070001, Part.Weapon, 2, "Ember Sword", "broadsword", suit=1, code="MagicSwordEquipment",
                         found=False, attack=8)
NOVICE_CHARM = equipment(1070004, Part.Ornament, 2, "Ember Charm", "fire-gem", suit=1, found=False, wits=8)
suit(1, "Embers", [NOVICE_SWORD, NOVICE_CHARM], 0, fire=25)
suit(2, "Corsair", [equipment(1070211, Part.Head, 4, "Corsair's Turban", "turban", suit=2, wits=14),
                    equipment(1070212, Part.Belt, 4, "Corsair's Sash", "black-belt", suit=2, hp=70)],
     t.double_strike(2), attack_percent=15, hp=60)

MODEL_SHIP = equipment(1070002, Part.Ornament, 3, "Much-Mended Model Ship", "sailboat", code="ShipOfTheseusEquipment",
                       found=False, hp=50, dodge=4)
equipment(1070003, Part.Weapon, 5, "Bull's Great Axe", "sharp-axe", code="TaurenGreateAxeEquipment", found=False,
          about="Its bloodlust is catching: everyone near it hits harder.", attack=20)

add("Levelstage", 1, levelStage=[(stage.type, stage.id) for stage in [
    bonuses(wits=6), bonuses(hp=40), bonuses(magic=10), t.lingering(1), bonuses(wits=14), bonuses(ward=15),
    t.split_cast(1),
    bonuses(hp_percent=15), bonuses(wits_percent=20), t.sparks(3)]])
STAFF = equipment(1071002, Part.Special, 5, "Tidecaller's Staff", "wizard-staff", specials=[(LEVELS, 1)], found=False,
                  about="It grows stronger on a sunlit altar.", wits=5)
equipment(1071025, Part.Necklace, 6, "Tidecaller's Amulet", "emerald-necklace", found=False, wits=30, magic=25)

PLAIN, RUNE, MAIN_GAME = 1, 2, 3


def prop(id, name, description, icon, stars=1, subtype=PLAIN, subtype_id=0, gives=NOTHING, use=None, code="",
         composes=False):
    add("Item", id, Subtype=subtype, SubtypeId=subtype_id, PropertyRandomType=gives.type, PropertyRandomId=gives.id,
        Sort=id,
        itemGroupIds=[(COMPOSES, 1)] if composes else ())
    on = {} if code == "BackCityBookProp" else {On.Click: PICK_UP, **({On.Use: use} if use else {})}
    return entity(id, Kind.Prop, name, description, icon, STAR_COLOURS[stars], code, stars, on=on)


RUNES = [prop(1080201 + i, f"{name} Rune", "Set it into a socket, or merge three into the next.", icon, 1 + i // 2,
              RUNE,
              gives=gives, composes=True) for i, (name, icon, gives) in enumerate([
                  ("Spray", "water-splash", bonuses(attack=2)), ("Kelp", "algae", bonuses(hp=15)),
                  ("Gull", "seagull", bonuses(wits=4)), ("Reef", "coral", bonuses(armour=4)),
                  ("Gale", "tornado", bonuses(crit=5)), ("Abyss", "vortex", t.leech(1))])]
ANY_RUNE = one_of(*zip(RUNES, (30, 30, 15, 12, 8, 5)))
for id, (name, runes, gives, trait) in enumerate([
    ("Tide", RUNES[:2], bonuses(attack=8, hp=40), NOTHING),
    ("Storm", RUNES[2:5:2], bonuses(wits=12, crit=8), t.sparks(1)),
    ("Maelstrom", RUNES[:3], bonuses(attack=14, hp=70, wits=8), t.whirl(1)),
], 1):
    add("Runewords", id, RuneWords=text(f"PveRuneword{id}", name), PropertyRandomType=gives.type, Property=gives.id,
        Trait=trait.type, TraitRandomId=trait.id, Rune=runes)

TWINES = [prop(1080001 + i, f"{grade} Twine", "The maze-walker knows what to do with it.", "wool", i + 1,
               code=f"Clew{code}Prop")
          for i, (grade, code) in enumerate([("Hemp", "Normal"), ("Tarred", "Senior"), ("Golden", "Ultimate")])]
FEATHER = prop(1080004, "Feather", "The old inventor wants nine of them.", "feather", code="FeatherProp")
TOKEN = prop(1080008, "Maze-Walker's Token", "Proof that you have been to the heart of the maze.", "token", 2,
             code="TheseusTokenProp")
prop(1080010, "White Bull", "The island's queen would give much for it.", "bull", 3)
PEG_LEG = prop(1080133, "Peg Leg", "Half of a map is carved into it.", "wood-stick", 2, composes=True)
SIGNAL = prop(1080155, "Signal Rocket", "Calls someone from the harbour to your side.", "firework-rocket", 2,
              code="BackCityBookProp", composes=True)
PASTURE_ID = 1032002
CHART = prop(1080134, "Chart of the Pastures", "Leads to where the sea cows graze.", "treasure-map", 4,
             use=[IN_DAYLIGHT, *descend(PASTURE_ID), USE_UP, behavior("CloseUI", 9)])
DOLL = prop(1081001, "Straw Sailor", "Dies in your place, once.", "voodoo-doll", 4)
for number, label in enumerate(["The surgeon", "The scholar", "The bosun", "The quartermaster", "Whom will you call?"],
                               1):
    text(f"UIPrefabPveBackCityBookProp{number}", label)


def _usable(id, name, description, icon, skill_id):
    return prop(id, name, description, icon, 3, use=[behavior("MonsterUseSkill", skill_id), USE_UP])


def _call(id, code, name, whom, icon):
    return _usable(id, name, f"Calls {whom}.", icon, summon(code, name, f"Calls {whom}."))


CALLS = [_call(1080301 + i, *call) for i, call in enumerate([
    ("PropAttendantMisanSummon", "Sellsword's Contract", "a sellsword", "contract"),
    ("PropAttendantNumberOneSummon", "Bosun's Whistle", "a deckhand", "whistle"),
    ("PropAttendantNumberTwoSummon", "Gunner's Horn", "a gunner", "hunting-horn"),
    ("PropDeckardCainSummon", "Scholar's Letter", "the scholar", "envelope"),
    ("PropFaraSummon", "Surgeon's Bell", "the surgeon", "ringing-bell"),
    ("PropGeglashSummon", "Bosun's Tankard", "the bosun", "beer-horn"),
    ("PropGreizSummon", "Quartermaster's Tally", "the quartermaster", "abacus"),
    ("PropKulTirasDeliciousSnakeSummon", "Snake Basket", "a sea snake", "basket"),
    ("PropKulTirasDragonBabySummon", "Warm Egg", "a wyrmling", "dinosaur-egg"),
    ("PropKulTirasKulTirasHeadOfOnyxia", "Wyrm's Head", "a herald to admire it", "dragon-head"),
    ("PropKulTirasNonQuenchedSwordSummon", "Restless Blade", "a dancing blade", "bouncing-sword"),
    ("PropKulTirasQuenchedSwordSummon", "Tempered Blade", "a smith to finish it", "sword-smithing"),
    ("PropKulTirasTrueNonQuenchedSwordSummon", "Singing Blade", "a singing blade", "winged-sword"),
    ("PropKulTirasSMBlessing1Summon", "Idol of Sand", "a totem that slows your enemies", "totem-head"),
    ("PropKulTirasSMBlessing2Summon", "Idol of Rain", "a totem that heals", "totem-mask"),
    ("PropKulTirasSMBlessing3Summon", "Idol of Embers", "a totem that spits fire", "tribal-mask"),
    ("PropKulTirasSMBlessing4Summon", "Idol of Tides", "a totem that sharpens your wits", "moai"),
    ("PropKulTirasWhitePunchCardSummon", "Brass Key", "the clockwork it belongs to", "key"),
])]
STEW = _usable(1080331, "Cook's Stew", "Restores all your HP.", "hot-meal",
               mend("PropKulTirasMomCooking", "Cook's Stew", T.Hero))
WYRM_SCALE = _usable(1080332, "Wyrm's Scale", "Your hits are far more often critical for a while.", "dorsal-scales",
                     skill(
    "PropKulTirasKulTirasHeadOfOnyxiaCritBuff", "Wyrmslayer", "Critical chance +{0}% for {1} rounds.", S.Survival,
    E.Assist,
    T.Hero, 40000))
ANY_PROP = one_of((one_of(*CALLS), 30), STEW, WYRM_SCALE, SIGNAL, (DOLL, 4))

_RUNE_TAB, _RELIC_TAB = 1, 2
for id, (tab, product, needs) in enumerate(
        [(_RUNE_TAB, better, [(rune, 3)]) for rune, better in zip(RUNES, RUNES[1:])] +
        [(_RELIC_TAB, CHART, [(PEG_LEG, 1), (SIGNAL, 1)])], 1):
    add("Compose", id, ComposeType=tab, ComposeEntity=product, ComposeEntityNum=1, composeInfo=needs,
        ComposeDes=row("Avatarcards", product.id)["Name"],
        TypeIcon=picture("Icon", "rune-stone" if tab == _RUNE_TAB else "treasure-map", "wood", size=96))

GEAR = {stars: one_of(*items) for stars, items in BY_STARS.items() if items}

# What an altar gives for an item of one to six stars.
for stars, loot in enumerate([[COMMON_SCROLL], [GOOD_SCROLL], [GOOD_SCROLL, ANY_RUNE], [RARE_SCROLL, ANY_RUNE],
                              [RARE_SCROLL, GEAR[4]], [DOLL, GEAR[5]]]):
    add("Lootfix", 1401004 + stars, lootfix=fixed_entries((each, 100) for each in loot))

COIN_ICON = picture("ANewUI", "two-coins", "gold", frame="medal", size=96)


def price(item, coins):
    return Loot(Goods.Price, add("Price", Item=item, MoneyType=Goods.Money, MoneyId=COINS, Num=coins,
                                 MoneyTypeIcon=COIN_ICON))


SCROLL_WARES = one_of(one_of(*(price(each, 15) for each in _scrolls_of(1))),
                      one_of(*(price(each, 30) for each in _scrolls_of(2))))
GEAR_WARES = one_of(*(price(each, 25 * stars) for stars in (2, 3) for each in BY_STARS[stars]))
RARE_WARES = one_of(*(price(each, 140) for each in BY_STARS[4]), price(DOLL, 160), price(STEW, 60), price(STAFF, 120))
