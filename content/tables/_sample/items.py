"""Currencies, items and their diamond prices. Hero fragments are with the heroes."""

import itertools

from output import *

# The client has these ids built in.
DRAW_TICKET, RELOCATION_CHART, PART_CHIP = 100025, 100026, 130110

RESOURCE_PAGE, SPEED_PAGE, BATTLE_PAGE, HERO_PAGE, OTHER_PAGE = range(5)
# For the items that only stand for a row of a dialog.
NO_PAGE = -1
SHORTFALL = 1000
# By EItemType, where an item's effect has a number of its own: the resources, and the shield.
ITEM_ATTRIBUTES = {1: 1001, 2: 1002, 3: 1003, 4: 1004, 5: 1006, 29: 8001}
_offer_ids = itertools.count(1)

CURRENCIES = {
    GOLD: ("Gold", "two-coins", "gold", "Minted in every port. Pays for scouts, smiths and scholars."),
    DIAMOND: ("Diamonds", "cut-diamond", "sky", "Rare and bright. They buy time, and almost anything else."),
    IRON: ("Iron", "metal-bar", "steel", "For cannon, anchors and the finest troops."),
    FISH: ("Fish", "double-fish", "foam", "A crew sails on its stomach."),
    WOOD: ("Wood", "wood-pile", "sand", "Planks and spars for everything that floats."),
    STONE: ("Stone", "stone-pile", "stone", "Ballast, shot and sea walls."),
    ALLIANCE_COIN: ("Alliance Coins", "crown-coin", "amber", "Earned by helping allies, spent in the alliance shop."),
}
for id, (name, icon, color, description) in CURRENCIES.items():
    small = picture("Icon", icon, color)
    row("Slgcurrency", id, Name=Text(name), Icon=small, ArtResources=small,
        ItemIcon=picture("SlgPropIcon", icon, color), Desc=Text(description))

for id, way in enumerate(["Buy it in the shop", "Hunt sea monsters", "Finish tasks", "Recruit in the tavern",
                          "Explore the dungeons", "Dismantle ship parts"], 1):
    row("Slgpropproduce", id, OriginPlaceDes=Text(way))
FROM_SHOP, FROM_HUNT, FROM_TAVERN, FROM_SMITHY = (
    row("Slgpropproducelist", id, OriginPlace=ways) for id, ways in enumerate([[1, 3], [2, 5], [4], [6, 2]], 1))


def add_item(id, name, description, icon, color, *, kind, page, grade, effect=None, label="", usable=False,
             source=FROM_SHOP, **cells):
    """`kind` is an EItemType. `effect` is the item's amount, or its list of (attribute, amount)."""
    if effect:
        effects = effect if isinstance(effect, list) else [(ITEM_ATTRIBUTES.get(kind, kind), effect)]
        cells["AttributeId"] = row("Attribute", id, attributeDefine=effects, Battlepower=cells.pop("power", 0))
    return row("Slgprop", id, Name=Text(name), Des=Text(description), Texture=picture("SlgPropIcon", icon, color),
               Grade=grade, Type=kind, Page=page, Use=int(usable), Quantity=label, ProduceId=source, **cells)


def offer(id, category, page, price):
    row("Quickpurchase", next(_offer_ids), Type=category, ItemId=id, ShopTag=page, Price=price)


def sell(id, category, page, price):
    offer(id, category, page, price)
    row("Slgitemprice", id, Itempricetype=DIAMOND, Itemprice=price)


def short(amount):
    return f"{amount // 1000}K" if amount >= 1000 else str(amount)


def add_packs(first_id, what, icon, color, kind, category, per_diamond, amounts):
    ids = []
    for n, amount in enumerate(amounts):
        ids.append(add_item(first_id + n, f"{amount:,} {what}", f"Gives {amount:,} {what.lower()}.", icon, color,
                            kind=kind, page=RESOURCE_PAGE, grade=n + 1, effect=amount, label=short(amount), usable=True))
        if category:
            sell(ids[-1], category, RESOURCE_PAGE, int(amount / per_diamond))
    if category:
        # This offer buys exactly what is lacking. It belongs on no tab of the shop.
        shortfall = add_item(first_id + 9, "All You Lack", f"Buys exactly the missing {what.lower()}.", icon, color,
                             kind=0, page=NO_PAGE, grade=5)
        offer(shortfall, SHORTFALL + category, NO_PAGE, 0)
    return ids


def add_currency_packs(first_id, currency, kind, category, per_diamond, amounts=(1000, 10000, 50000)):
    return add_packs(first_id, *CURRENCIES[currency][:3], kind, category, per_diamond, amounts)


FISH_PACKS = add_currency_packs(1001, FISH, 1, 1, 200)
WOOD_PACKS = add_currency_packs(1011, WOOD, 2, 2, 200)
STONE_PACKS = add_currency_packs(1021, STONE, 3, 3, 100)
IRON_PACKS = add_currency_packs(1031, IRON, 4, 4, 50)
GOLD_PACKS = add_currency_packs(1041, GOLD, 5, 11, 100)
DIAMOND_PACKS = add_currency_packs(1051, DIAMOND, 6, None, 1, (10, 100, 500))
EXPERIENCE = add_packs(1061, "Admiral Experience", "open-book", "sky", 27, 6, 10, (100, 1000))
ACTION_POWER = add_packs(1071, "Action Power", "brandy-bottle", "amber", 28, 7, 0.5, (10, 50))


def add_speed_ups(first_id, name, target, icon, color, kind):
    ids = []
    for n, (minutes, label, words) in enumerate([(5, "5m", "5 minutes"), (60, "1h", "1 hour"), (480, "8h", "8 hours")]):
        ids.append(add_item(first_id + n, f"{name} ({label})", f"Shortens {target} by {words}.", icon, color,
                            kind=kind, page=SPEED_PAGE, grade=n + 1, effect=minutes * 60, label=label))
        sell(ids[-1], 0, SPEED_PAGE, nice(minutes * 0.9 + 1))
    return ids


BUILD_SPEED = add_speed_ups(2001, "Shipwright's Gang", "building", "hammer-nails", "sand", 7)
RESEARCH_SPEED = add_speed_ups(2011, "Midnight Oil", "research", "candle-light", "shine", 8)
TRAIN_SPEED = add_speed_ups(2021, "Drill Whistle", "training", "whistle", "steel", 9)
HEAL_SPEED = add_speed_ups(2031, "Surgeon's Kit", "healing", "medical-pack", "rose", 10)
SPEED = add_speed_ups(2041, "Hourglass", "any queue", "hourglass", "gold", 18)
add_item(2071, "Finish Now", "Skips all the time that is left.", "fast-forward-button", "sky", kind=26, page=NO_PAGE, grade=5)
add_item(2072, "Finish for Free", "The last {0} minutes cost nothing.", "stopwatch", "green", kind=19, page=NO_PAGE, grade=2)

CITY_BUFF = 8
HOURS = 3600
# Id, name, description, icon, colour, EItemType, page, grade, effect, label, quick-buy category, price.
GOODS = [
    (2051, "Fair Wind", "Shortens a march by a quarter.", "wind-slap", "foam", 11, SPEED_PAGE, 2, 25, "25%", 0, 50),
    (2052, "Gale in a Bottle", "Halves a march.", "tornado", "sky", 11, SPEED_PAGE, 3, 50, "50%", 0, 90),
    (2053, "Rally Pennant", "Halves a rally's march.", "flying-flag", "red", 32, SPEED_PAGE, 3, 50, "50%", 0, 150),
    (2061, "Hired Crew", "A second building queue for two days.", "hand-saw", "sand", 21, OTHER_PAGE, 3, 48 * HOURS, "2d", 5, 200),
    (3001, "Truce Flag (8h)", "Shields your city for 8 hours.", "checked-shield", "sky", 29, BATTLE_PAGE, 3, 8 * HOURS, "8h", CITY_BUFF, 200),
    (3002, "Truce Flag (24h)", "Shields your city for a day.", "checked-shield", "gold", 29, BATTLE_PAGE, 4, 24 * HOURS, "24h", CITY_BUFF, 450),
    (3011, "War Drums", "Raises your troops' attack for 12 hours.", "drum", "red", 41, BATTLE_PAGE, 3, 12 * HOURS, "12h", CITY_BUFF, 250),
    (3012, "Double Rations", "Raises your troops' health for 12 hours.", "meat", "rose", 42, BATTLE_PAGE, 3, 12 * HOURS, "12h", CITY_BUFF, 250),
    (3013, "Sea Fog", "Hides your city from scouts for a day.", "fog", "foam", 43, BATTLE_PAGE, 3, 24 * HOURS, "24h", CITY_BUFF, 200),
    (3014, "Extra Hammocks", "Enlarges your fleets for 4 hours.", "rally-the-troops", "sand", 44, BATTLE_PAGE, 4, 4 * HOURS, "4h", CITY_BUFF, 500),
    (3015, "Straw Sailors", "Scouts see twice your troops for a day.", "scarecrow", "amber", 45, BATTLE_PAGE, 3, 24 * HOURS, "24h", CITY_BUFF, 200),
    (3016, "Visiting Scholar", "Speeds up research for a day.", "graduate-cap", "sky", 46, BATTLE_PAGE, 3, 24 * HOURS, "24h", CITY_BUFF, 300),
    (3017, "Drill Sergeant", "Speeds up training for a day.", "sergeant", "green", 47, BATTLE_PAGE, 3, 24 * HOURS, "24h", CITY_BUFF, 300),
    (3018, "Fine Nets", "Speeds up gathering for a day.", "fishing-net", "teal", 48, BATTLE_PAGE, 2, 24 * HOURS, "24h", CITY_BUFF, 150),
    (3019, "Horn of Plenty", "Raises your income for a day.", "cornucopia", "gold", 49, BATTLE_PAGE, 2, 24 * HOURS, "24h", CITY_BUFF, 150),
    (3021, "Recall Rocket", "Calls back a rally that you lead.", "firework-rocket", "red", 31, BATTLE_PAGE, 3, None, "", 0, 100),
    (RELOCATION_CHART, "Relocation Chart", "Moves your city to free waters.", "treasure-map", "parchment", 20, BATTLE_PAGE, 4, None, "", 0, 500),
    (4001, "Sailor's Yarn", "Gives a hero 100 experience.", "scroll-unfurled", "sand", 39, HERO_PAGE, 1, 100, "100", 0, 5),
    (4002, "Captain's Log", "Gives a hero 500 experience.", "book-cover", "teal", 39, HERO_PAGE, 2, 500, "500", 0, 22),
    (4003, "Admiral's Memoirs", "Gives a hero 2,500 experience.", "spell-book", "purple", 39, HERO_PAGE, 3, 2500, "2.5K", 0, 100),
    (DRAW_TICKET, "Tavern Token", "Buys a round, and with it a recruit.", "beer-stein", "gold", 12, HERO_PAGE, 4, None, "", 0, 200),
    (5001, "Letter of Marque", "Lets your admiral take a new name.", "quill-ink", "parchment", 24, OTHER_PAGE, 3, None, "", 0, 100),
    (5002, "Draught of Forgetting", "Returns all your talent points.", "potion-ball", "purple", 25, OTHER_PAGE, 3, None, "", 0, 300),
    (5003, "Bolt of Silk", "Enough for a new alliance flag.", "rolled-cloth", "rose", 0, OTHER_PAGE, 3, None, "", 0, 200),
    (5004, "Alliance Charter", "Renames an alliance.", "wax-seal", "red", 0, OTHER_PAGE, 3, None, "", 0, 200),
    (5005, "Underwriter's Bond", "Repays what a lost defence cost you.", "scroll-quill", "sand", 0, OTHER_PAGE, 3, None, "", 0, 100),
    (5006, "Master's Blueprint", "Needed for the great refits of your flagship.", "tied-scroll", "sky", 30, OTHER_PAGE, 4, None, "", 0, 20),
    (6011, "Whetstone", "Strengthens a ship part.", "stone-block", "steel", 0, OTHER_PAGE, 2, None, "", 0, 10),
]
for id, name, description, icon, color, kind, page, grade, effect, label, category, price in GOODS:
    add_item(id, name, description, icon, color, kind=kind, page=page, grade=grade, effect=effect, label=label,
             usable=category == CITY_BUFF)
    sell(id, category, page if page != OTHER_PAGE else BATTLE_PAGE, price)

FAIR_WIND, TRUCE_FLAG, BLUEPRINT, WHETSTONE = 2051, 3001, 5006, 6011
HERO_EXPERIENCE = [4001, 4002, 4003]

add_item(5011, "Drifting Chest", "Open it and see what the tide brought.", "locked-chest", "brass", kind=38,
         page=OTHER_PAGE, grade=3, usable=True, source=FROM_HUNT, RandomType=3,
         RandomId=weighted_loot((*item(FISH_PACKS[1]), 4), (*item(SPEED[1]), 2), (*item(DIAMOND_PACKS[1]), 1)))
DRIFTING_CHEST = 5011

add_item(PART_CHIP, "Salvage", "Scraps of old ship parts. Enough of them make timber.", "nails", "stone", kind=0,
         page=OTHER_PAGE, grade=1, source=FROM_SMITHY)
MATERIALS = [
    add_item(PART_CHIP + grade, name, "The smithy makes ship parts of it. Better material gives better parts.", icon,
             color, kind=0, page=OTHER_PAGE, grade=grade + 1, source=FROM_SMITHY)
    for grade, (name, icon, color) in enumerate([("Seasoned Oak", "wood-beam", "sand"), ("Naval Brass", "gold-bar", "brass"),
                                                 ("Black Coral", "coral", "purple"), ("Star Iron", "crystal-bars", "sky")], 1)]
