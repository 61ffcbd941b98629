"""What is sold for money, and the rewards for buying it."""

from items import *
from output import *

PER_DOLLAR = {"CNY": 6.5, "USD": 1, "SGD": 1.4, "MYR": 4.2, "IDR": 15000, "THB": 33, "HKD": 7.8, "RUB": 75, "KRW": 1200}
DIAMONDS, WEEK_CARD, OTHER = 0, 1, 2
ANDROID = 1
# Kind, name, description, icon, diamonds, dollars. Constant names the voyage token by its id.
PRODUCTS = [
    (DIAMONDS, "Pinch of Diamonds", "100 diamonds.", "cut-diamond", 100, 0.99),
    (DIAMONDS, "Purse of Diamonds", "550 diamonds.", "swap-bag", 550, 4.99),
    (DIAMONDS, "Heap of Diamonds", "1,200 diamonds.", "gems", 1200, 9.99),
    (DIAMONDS, "Cask of Diamonds", "2,500 diamonds.", "barrel", 2500, 19.99),
    (DIAMONDS, "Chest of Diamonds", "6,500 diamonds.", "open-treasure-chest", 6500, 49.99),
    (DIAMONDS, "Shipload of Diamonds", "14,000 diamonds.", "galleon", 14000, 99.99),
    (WEEK_CARD, "Week Card", "Diamonds now, and a gift on each of seven days.", "calendar", 300, 2.99),
    (OTHER, "Voyage Token", "Unlocks the extra rewards of the voyage.", "token", 500, 4.99),
    # The store's names of the two gift packs sold for money, so that a receipt names the pack that was bought.
    (OTHER, "Cabin Boy's Kit", "A pack from the gift shop.", "present", 100, 0.99),
    (OTHER, "Admiral's Locker", "A pack from the gift shop.", "gift-of-knowledge", 1200, 9.99),
]
for id, (kind, name, description, icon, diamonds, dollars) in enumerate(PRODUCTS, 1):
    daily = {"DailyType": "LootFix", "DailyID": loot(item(DIAMOND_PACKS[1]), item(SPEED[1]))} if kind == WEEK_CARD else {}
    if kind == WEEK_CARD: daily |= {"FirstFreeType": "LootFix", "FirstFreeID": loot(item(DRAW_TICKET, 3), item(GOLD_PACKS[1], 2), id=901)}
    row("Rechargetable", id, RechargeID=id, Type=kind, ItemNum=diamonds, FirstDimonCount=diamonds if kind == DIAMONDS else 0,
        Icon=picture("Icon", icon, "sky", size=192), Name=Text(name), Description=Text(description),
        Price=f"velmora.product{id}", ChannelType=ANDROID, **daily,
        **{code: dollars if code == "USD" else nice(dollars * rate) for code, rate in PER_DOLLAR.items()})

FIRST_PURCHASE_LOOT = loot(("Slghero", 11, 1), item(DRAW_TICKET, 2), item(SPEED[1], 5), item(GOLD_PACKS[1]), id=900)

FOR_MONEY, FOR_DIAMONDS = 102, 103
# Append only: the order and the limits fix the layout of the activities' bits.
GIFTS = [
    ("Cabin Boy's Kit", "moss", FOR_MONEY, {"RechargeID": 9, "DiamondCount": 100}, 1, [item(SPEED[1], 3), item(FISH_PACKS[1], 2)]),
    ("Admiral's Locker", "bronze", FOR_MONEY, {"RechargeID": 10, "DiamondCount": 1200}, 3,
     [item(SPEED[2], 2), item(DRAW_TICKET, 5), item(BLUEPRINT, 3), item(TRUCE_FLAG), item(GOLD_PACKS[2])]),
    ("Scholar's Satchel", "sea", FOR_DIAMONDS, {"DiamondPrice": 200}, 5, [item(RESEARCH_SPEED[1], 6), item(BLUEPRINT)]),
    # Exactly as many goods as a pack shows, so that none is left for its more button.
    ("Smith's Crate", "plum", FOR_DIAMONDS, {"DiamondPrice": 300}, -1,
     [item(WHETSTONE, 20), item(MATERIALS[1], 8), item(SPEED[1], 2), item(FISH_PACKS[1], 4)]),
]
# The scholar's satchel is offered for three days from the player's first look at the packs.
for id, (name, back, kind, price, limit, goods) in enumerate(GIFTS, 1):
    row("Rechargegift", id, GiftName=Text(name), Bg=picture("ANewUI", "present", back=back, frame="banner", size="1024x400"),
        Icon=picture("ANewUI", "open-treasure-chest", "gold", size=256), Grade=picture("ANewUI", "laurels", "gold", name=f"Laurels{back.capitalize()}"),
        Rate=len(GIFTS) - id, GiftType=kind, Discount=5, TriesLimit=limit, TimeLimit=3 * 86400 if id == 3 else -1, **price, **reward(*goods))

# A rising tide's step is named by its id and placed by its number, which the table keeps apart.
FIRST_TIDE_STEP = 11
for gear, diamonds in enumerate([100, 500, 2000, 5000, 10000], 1):
    row("Cumulativerecharge", gear, Group=1, Des=Text(f"Buy {diamonds:,} diamonds in all."), GerarNum=gear, GearDiamond=diamonds,
        item=[(13, DRAW_TICKET, gear), (13, SPEED[1], 2 * gear)], Daily=1)
    grand = {"SupperRewardType": "LootFix", "SupperGearReward": loot(("Slghero", 19, 1))} if gear == 5 else {}
    row("Dailyrecharge", FIRST_TIDE_STEP + gear - 1, Group=1, Des=Text(f"Buy 100 diamonds on day {gear}."), GearNum=gear, GearDiamond=100,
        RewardType="LootFix", GearReward=loot(item(SPEED[1], gear), item(HERO_EXPERIENCE[1], gear)), **grand)
