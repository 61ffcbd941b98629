"""The player's levels, portraits, talents and treasures."""

from attributes import bonus, counter
from items import DIAMOND_PACKS, SPEED
from output import *

MAX_LEVEL = 30
level_rewards = [loot(item(SPEED[tier], 2), item(DIAMOND_PACKS[0], 2 + 4 * tier)) for tier in range(3)]
for level in range(1, MAX_LEVEL + 1):
    action = {"Activ": 98 + 2 * level, "Activrate": 300, "Activnum": 1}
    dungeon_action = {"ActionPoint": 100, "ActionPointRate": 300, "ActionPointNum": 1}
    row("Mainlord", level, Level=level, Exp=nice(100 * level**1.7), **action, FreeAcceleration=300 + 10 * (level - 1),
        TreasureNum=min(level // 5, 6), TalentPoint=2 * (level - 1), **dungeon_action, LevelRewardType="LootFix",
        LevelReward=level_rewards[(level - 1) // 10], HeroLevel=min(8 + 2 * level, 60))

PORTRAITS = [
    ("The Captain", "Born with salt in the blood.", "pirate-captain", "navy"),
    ("The Navigator", "Never lost, only early.", "woman-elf-face", "teal"),
    ("The Old Salt", "Has sunk more ships than you have seen.", "beard", "slate"),
    ("The Corsair", "Flies whichever flag pays.", "bandana", "wine"),
    ("The Duchess", "Owns the port, and the harbour master.", "tiara", "plum"),
    ("The Northman", "Finds these waters rather warm.", "viking-head", "sea"),
    ("The Diver", "Knows where everything went down.", "diving-helmet", "moss"),
    ("The Parrot", "The real brains aboard.", "parrot-head", "bronze"),
]
for id, (name, description, icon, back) in enumerate(PORTRAITS, 1):
    row("Lordhead", id, Name=Text(name), Dis=Text(description),
        Picture=picture("SlgLordHead", icon, back=back, frame="medal", size=192))

# Each tab is a diamond with a tail. A talent needs level 2 of those above it.
TALENT_PLACES = [("1,2", []), ("2,1", [0]), ("2,3", [0]), ("3,2", [1, 2]), ("4,2", [3])]
TALENT_LEVELS = 5
TALENT_TABS = [
    ("wine", [("Cutlass Drill", "Swordsman attack bonus", "crossed-sabres"), ("Steady Aim", "Musketeer attack bonus", "musket"),
              ("Short Fuses", "Grenadier attack bonus", "unlit-bomb"), ("Broadside", "Artillery attack bonus", "cannon"),
              ("No Quarter", "Damage dealt", "pirate-skull")]),
    ("moss", [("Full Nets", "Fish gathering speed", "fishing-net"), ("Sharp Axes", "Wood gathering speed", "wood-axe"),
              ("Deep Quarries", "Stone gathering speed", "war-pick"), ("Rich Veins", "Iron gathering speed", "minerals"),
              ("Fair Taxes", "Territory income", "coins-pile")]),
    ("sea", [("Full Sail", "Sailing speed", "sailboat"), ("Curiosity", "Research speed", "spyglass"),
             ("Bedside Manner", "Healing speed", "bandage-roll"), ("Thrift", "Training savings", "piggy-bank"),
             ("Born Leader", "Fleet size bonus", "captain-hat-profile")]),
]
for tab, (back, talents) in enumerate(TALENT_TABS, 1):
    for n, ((name, effect, icon), (place, above)) in enumerate(zip(talents, TALENT_PLACES)):
        team = row("Talentteam", tab * 10 + n, Name=Text(name), Dis=Text(f"Improves: {effect.lower()}."),
                   IconPath="Talent", Icon=picture("Talent", icon, back=back, frame="medal"), Talenttype=tab,
                   Iconlocation=place)
        for level in range(1, TALENT_LEVELS + 1):
            row("Talent", team * 100 + level, Item=team, Level=level, Unlock=[(tab * 10 + m) * 100 + 2 for m in above],
                Effecttype=bonus(effect), Effecnum=15 * level)

TREASURES = [
    ("Brass Astrolabe", "It has crossed every ocean twice.", "astrolabe", "brass", None, 0, "Sailing speed"),
    ("Lucky Doubloon", "It always lands on its edge.", "coinflip", "gold", "Monsters beaten", 5, "Plunder"),
    ("Siren's Conch", "The fish come to listen.", "spiral-shell", "rose", "Fish gathered", 10000, "Fish production"),
    ("Surgeon's Saw", "The mere sight of it gets men up.", "hand-saw", "steel", "Soldiers healed", 100, "Healing speed"),
    ("Storm Glass", "It clouds an hour before a good idea.", "crystal-ball", "sky", "Research power", 2000, "Research speed"),
    ("Kraken's Tooth", "Its owner would like it back.", "fangs", "foam", "Monsters beaten", 50, "Damage dealt"),
    ("Turtle-Shell Buckler", "Three hundred years without a dent.", "turtle-shell", "green", "Victories", 20, "Damage resisted"),
    ("Drowned King's Crown", "Crews follow it without knowing why.", "jewel-crown", "gold", "Total power", 50000, "Fleet size bonus"),
]
for n, (name, description, icon, color, condition, minimum, effect) in enumerate(TREASURES):
    quality = 2 + n // 2
    # A treasure without a condition may be worn by anyone.
    row("Treasure", n + 1, TreasureName=Text(name), TreasureDis=Text(description),
        TreasureIcon=picture("TreasureIcon", icon, color), TreasureLvevl=quality, PutConditionType=1 if condition else 0,
        PutConditionPara=[counter(condition), minimum] if condition else [], PutEffectType=bonus(effect),
        PutEffectPara=15 * quality)
