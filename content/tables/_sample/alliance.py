"""Ranks, rights, flags, monsters, gifts and the shop of an alliance."""

from items import *
from output import *
from sea import BEASTS

MEMBER, LEADER, MANAGER, VICE, PRESIDENT = range(1, 6)
# By ELeagueRight, with the lowest rank that has it.
RIGHTS = [
    ("Rename the alliance", PRESIDENT), ("Change the flag", PRESIDENT), ("Change the language", VICE),
    ("Edit member remarks", MANAGER), ("Edit the notice", VICE), ("Edit the declaration", VICE), ("Promote members", MANAGER),
    ("Demote members", MANAGER), ("Expel members", VICE), ("Write to everyone", MANAGER), ("Admit applicants", MANAGER),
    ("Move to another server", PRESIDENT), ("Disband the alliance", PRESIDENT), ("Receive gifts", MEMBER),
    ("Delete board entries", VICE), ("Buy in the shop", MEMBER), ("Change recruitment", VICE), ("Leave the alliance", MEMBER),
    ("Read the notice", MEMBER), ("See member details", MEMBER), ("Unlock monsters", VICE),
]
for id, (name, _) in enumerate(RIGHTS, 1):
    row("Unionright", id, Name=Text(name))
RANKS = [("Sailor", "rank-1", "slate"), ("Mate", "rank-2", "moss"), ("Officer", "rank-3", "sea"),
         ("Vice President", "laurels", "plum"), ("President", "crown", "bronze")]
for rank, (name, icon, back) in enumerate(RANKS, 1):
    row("Unionclassright", rank, Name=Text(name), Picture=picture("ANewUI", icon, back=back, frame="shield"),
        Right=[int(rank >= lowest) for _, lowest in RIGHTS])

for level in range(1, 11):
    row("Unionmainlevel", level, ClassNum=[25 + 5 * level, 10 + level, 4 + level // 2, 2 + level // 5, 1],
        ExpTime=5000 * level**2, LimitHelp=400 + 100 * level)

for id, colour in enumerate("F3E5C0 12314F C8402F F5C84C 2C6040 2F7DB0 9358CF F09A32 2BA89E 7C2430 B4C2CE 1A1A1A".split(), 1):
    row("Unionflagcolour", id, Colour=f"#{colour}")
# The flag editor shows the first as "no emblem".
EMBLEMS = "cancel anchor pirate-skull trident ship-wheel crossed-sabres crown kraken-tentacle seahorse lion sun compass"
for id, icon in enumerate(EMBLEMS.split(), 1):
    row("Unionflagicon", id, Icon=picture("LeagueIcon", icon, "white", frame="glyph"))

HUNTS = ["Its breath rots a sail in minutes.", "It leaves icebergs in its wake.", "The sea boils where it sleeps."]
for id, (description, (name, monsters)) in enumerate(zip(HUNTS, BEASTS.items()), 1):
    row("Unionmonster", id, Name=Text(name), Description=Text(description), Challenge=3, UnionConsume=2000 * (id - 1),
        MonsterID=tuple(monsters[id - 1:id + 2]), Reward=(HERO_EXPERIENCE[id - 1], WHETSTONE, SPEED[id - 1]),
        PowerShow=10000 * id**2)

for id, (name, color) in enumerate([("Hunter's Share", "sand"), ("Captain's Bounty", "sky"), ("Patron's Gift", "gold")], 1):
    row("Uniongift", id, UGiftName=Text(name), UGiftIcon=picture("ANewUI", "present", color), UGiftLevel=id + 1,
        UGiftEnergy=10 * id, EnergyRewardType="LootFix", EnergyRewardId=loot(item(SPEED[0], id), item(GOLD_PACKS[0], id)),
        ExistenceTime=24 * HOURS)

for level, (name, color) in enumerate([("Oak", "wood"), ("Iron", "steel"), ("Brass", "brass"), ("Coral", "rose"), ("Royal", "gold")], 1):
    row("Uniontreasurechest", level, TreasureChestName=Text(f"{name} Chest"),
        TreasureChestIcon=picture("ANewUI", "locked-chest", color, size=256),
        TreasureChestTxt=Text("Each gift that a member opens fills it a little."), OpenEnergy=100 * level, RewardType="LootFix",
        RewardTd=loot(item(DIAMOND_PACKS[0], 2 * level), item(SPEED[1], level)))

SHOP = [(FISH_PACKS[1], 100), (WOOD_PACKS[1], 100), (ACTION_POWER[1], 200), (SPEED[0], 20), (SPEED[1], 150), (FAIR_WIND, 120),
        (TRUCE_FLAG, 500), (RELOCATION_CHART, 1200), (HERO_EXPERIENCE[1], 60), (DRAW_TICKET, 600), (BLUEPRINT, 80)]
for id, (goods, price) in enumerate(SHOP, 1):
    row("Unionshop", id, ItemId=goods, MoneyType=ALLIANCE_COIN, MoneyNum=price)
