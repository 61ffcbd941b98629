"""The twelve NPC cities with their goods, the liners between them, the daily tour and the trade-king challenge."""

import math

from heroes import GRADE_COLORS, HEROES
from items import *
from output import *
from troops import LINER, SOLDIERS

POWERS = ["Crown Company", "Free Captains", "Silk Guild", "Northern League"]
for id, name in enumerate(POWERS, 1):
    row("Npcpower", id, PowerName=Text(name))

BUILDINGS = [("Town Hall", "capitol", "Invest here to win a share of the city."),
             ("Exchange", "scales", "Buy what the city makes and sell what it lacks."),
             ("Tavern", "beer-stein", None), ("Ruins", "ancient-ruins", None)]
HALL, EXCHANGE, TAVERN, RUINS = (
    {"name": Text(name), "icon": picture("Icon", icon, back="wood", frame="medal")} for name, icon, _ in BUILDINGS)
for id, (name, icon, description) in enumerate(BUILDINGS[:2], 1):
    badge = picture("Icon", icon, back="wood", frame="medal")
    row("Npcbuilding", id, Name=Text(name), Describe=Text(description), Exterior=badge, UiPicture=badge, FlagIcon=badge, Type=id)
row("Npcbuildingposition", 1, Building=[1, 2])

# Name, cell, emblem, colour, description, clue, merchant, and two goods as (name, icon, colour, price).
# The world generator shapes the land around these cells. New players start near the first.
CITIES = [
    ("Port Merrow", (446, 296), "lighthouse", "sea", "Every voyage begins here, and most of the gossip.",
     "Its lighthouse is the first that a young captain sees.", "Mistress Hale",
     [("Salt Cod", "fish-smoking", "foam", 40), ("Sailcloth", "rolled-cloth", "parchment", 70)]),
    ("Highcastle", (560, 440), "castle", "slate", "The Crown Company counts its money behind these walls.",
     "Grey towers watch the Crown Sea from the north.", "Factor Dunmore",
     [("Clocks", "pocket-watch", "brass", 260), ("Muskets", "musket", "steel", 180)]),
    ("Vinhara", (330, 380), "grapes", "wine", "Terraces of vines run right down to the quay.",
     "West of the crown, the hills are purple in autumn.", "Dona Beatriz",
     [("Wine", "wine-bottle", "rose", 90), ("Olives", "olive", "green", 50)]),
    ("Saffra", (480, 130), "indian-palace", "bronze", "A bazaar with a city attached.",
     "Follow your nose south.", "Rashid the Fair",
     [("Pepper", "chili-pepper", "red", 150), ("Carpets", "red-carpet", "amber", 220)]),
    ("Lianzhou", (830, 360), "pagoda", "moss", "A thousand lanterns, doubled by the water.",
     "Tiered roofs rise over a green gulf.", "Madam Shu",
     [("Tea", "teapot-leaves", "green", 110), ("Porcelain", "porcelain-vase", "sky", 280)]),
    ("Skarvik", (450, 590), "viking-longhouse", "navy", "Half the year dark, and all the year cheerful.",
     "Smoke and song hang over the ice.", "Ulf Longbeard",
     [("Furs", "animal-hide", "sand", 130), ("Amber", "amber-mosquito", "amber", 240)]),
    ("Cinder Bay", (170, 140), "volcano", "wine", "The ground shakes, but the soil is worth it.",
     "A mountain smokes in the south-west.", "Tomas Ash",
     [("Coffee", "coffee-beans", "wood", 100), ("Sulphur", "powder", "gold", 80)]),
    ("Moana Iki", (800, 140), "palm-tree", "teal", "A ring of sand around the clearest water in the world.",
     "Divers outnumber sailors in these shallows.", "Auntie Lei",
     [("Pearls", "oyster-pearl", "foam", 320), ("Coconuts", "coconuts", "sand", 30)]),
    ("Westmark", (120, 360), "windmill", "bronze", "The last port before the edge of the chart.",
     "Its mills turn against the setting sun.", "Reeve Alder",
     [("Wheat", "wheat", "gold", 35), ("Wool", "wool", "parchment", 60)]),
    ("Baleen", (190, 570), "sperm-whale", "slate", "Built from the ribs of ships and of other things.",
     "It lies at the end of the Whale Road.", "Widow Crane",
     [("Lamp Oil", "oil-drum", "amber", 85), ("Ivory", "ivory-tusks", "parchment", 300)]),
    ("Thunder Key", (810, 570), "lightning-storm", "plum", "A free port, because no tax collector can land.",
     "Look for it where the storms are born.", "One-Eyed Sal",
     [("Rum", "brandy-bottle", "amber", 75), ("Gunpowder", "powder-bag", "steel", 140)]),
    ("Aurelia", (660, 250), "greek-temple", "sea", "Marble steps, golden domes and empty pockets.",
     "Old columns stand between the spice and the jade.", "Signor Belmonte",
     [("Marble", "ionic-column", "foam", 120), ("Glassware", "wine-glass", "sky", 170)]),
]
MAP_ICONS = {column: picture("ANewUI", "anchor", back=back, frame="medal", size=64)
             for column, back in [("MapEmptyIcon", "slate"), ("MapHaveIcon", "sea"), ("MapFullIcon", "bronze")]}


def add_good(id, home, name, icon, color, price):
    # A good is worth more the farther it has come.
    prices = [round(price * (0.9 + math.dist(home, cell) / 600)) for _, cell, *_ in CITIES]
    return row("Npcexchangeitem", id, Name=Text(name), Icon=picture("NpcExchangeIcon", icon, color),
               Dis=Text("It fetches more the farther you carry it."), RetailSum=nice(8000 / price),
               WholesaleSum=nice(40000 / price), Weight=1, BuyPrice=price, Sell=prices)


def lord_card(hero):
    """The trade king's boss of a port wears the face of the hero who leads her fleet."""
    grade, _, portrait, *_ = HEROES[hero - 1]
    return picture("Activity_TradeKing", portrait, back=GRADE_COLORS[grade], frame="card", size="384x512")


for id, (name, (x, y), emblem, back, description, clue, merchant, goods) in enumerate(CITIES, 1):
    wares = [add_good(id * 10 + n, (x, y), *good) for n, good in enumerate(goods, 1)]
    portrait = picture("VerticalDrawing", ["turban", "woman-elf-face", "beard"][id % 3], back=back, frame="card", size="384x512")
    row("Npccity", id, Visible=1, Name=Text(name), Dis=Text(description), **MAP_ICONS,
        Icon=picture("Icon", emblem, back=back, size=256), Picture=f"NpcCity_{1 + id % 3}", Longitude=x, Latitude=y,
        CityBackgroundPicture=picture("NPCCityBackground", emblem, back=back, frame="card", size="540x720", extension=".jpg"),
        BuildingID=1, TownHallName=HALL["name"], TownHallIcon=HALL["icon"], ExchangeName=EXCHANGE["name"],
        ExchangeIcon=EXCHANGE["icon"], PubName=TAVERN["name"], PubIcon=TAVERN["icon"],
        RuinsName=RUINS["name"] if id % 4 == 0 else "", RuinsIcon=RUINS["icon"],
        Power1=1 + id % len(POWERS), Power1Percent=0.5, Power2=1 + (id + 1) % len(POWERS), Power2Percent=0.3,
        Capital=100000 + 20000 * id, goodsInfo=[(wares[0], 0), (wares[1], 0)],
        ExchangeBossPic=portrait, ExchangeBossName=Text(merchant),
        LittleHolderPic=portrait, LittleHolderDis=Text("Every coin helps the city grow. Will you invest?"),
        BigHolderPic=portrait, BigHolderDis=Text("Welcome back, Excellency. The city is at your service."),
        LandingPointX=x, LandingPointY=y - 3, VesselOrientation=90, LordID=id + 8, LordBg=lord_card(id + 8),
        CityCluesText=[Text(clue), Text(f"It is known for its {goods[0][0].lower()}."), Text(f"Ask for {merchant}.")],
        Status=1, TradeIcon=picture("TradeKIngCity", emblem, back=back, frame="medal", size=192))
    row("Cityawar", id, GroupID=1, cityAwar=[(GOLD_PACKS[0], 1 + id % 3), (SPEED[0], 2)])

for id, (route, quality) in enumerate([((1, 3, 6, 2), 1), ((1, 4, 12, 5), 2)], 1):
    row("Localcruiseship", id, ShipId=LINER, Tax=50 * quality, Week=(1, 2, 3, 4, 5, 6, 7), TravelTime=3600, Route=route,
        Quality=quality, ShipLength=f"{40 + 20 * quality} m", ShipWidth=f"{8 + 3 * quality} m",
        ShipDrain=f"{900 * quality} t", ShipLoad=f"{400 * quality} t")

TOUR_SECONDS = [0, 1800, 3600, 7200, 86400]
for id, (fastest, slowest) in enumerate(zip(TOUR_SECONDS, TOUR_SECONDS[1:]), 1):
    row("Citysettlement", id, GroupID=1, Min=fastest + (id > 1), Max=slowest,
        citySettlement=[(DIAMOND_PACKS[0], 10 - 2 * id), (SPEED[1], 5 - id)])

# One for each group of research, which picks the soldiers that the player may send.
for difficulty in range(1, 21):
    soldiers = [kind * 100 + (difficulty + 3) // 4 for kind in SOLDIERS]
    row("Tradeofkingdifficulty", difficulty, soldier=[(id, 100 * difficulty) for id in soldiers],
        supply=[(id, 150 * difficulty) for id in soldiers])
for id, level in enumerate(range(5, 0, -1), 1):
    row("Tradeofkingreward", id, Level=level, Score=1000 * level**2, reward=[(GOLD_PACKS[1], level), (DIAMOND_PACKS[0], 2 * level)])
