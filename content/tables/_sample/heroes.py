"""Twenty heroes with their stars, skills and titles, and the tavern that hires them."""

from items import DRAW_TICKET, FROM_HUNT, FROM_TAVERN, HERO_EXPERIENCE, HERO_PAGE, add_item
from output import *

MAX_LEVEL = 60
STARS = 5
SSR, SR, R = 1, 2, 3
SUMMON_TOKENS = 20
GRADE_COLORS = {SSR: "bronze", SR: "plum", R: "sea"}

for level in range(1, MAX_LEVEL + 1):
    row("Herolevelup", level, Level=level, Exp=nice(60 * level**1.4), Command=[base + base // 10 * level for base in (300, 240, 200)])

TITLES = ["Deckhand", "Boatswain", "Lieutenant", "Commander", "Captain", "Commodore"]
# The four things that a title needs, by EItemType from 13, and the hero attribute that each raises.
REGALIA = [("Deed", "scroll-quill", 6000), ("Patent", "wax-seal", 6002), ("Crest", "griffin-shield", 6000), ("Baton", "winged-scepter", 6001)]
REGALIA_TIERS = [("Copper", "amber"), ("Silver", "steel"), ("Golden", "gold")]
# What the copper regalia are made of; each better tier takes three of the one below.
GUILD_SEAL = add_item(4100, "Guild Seal", "Two of them make any copper regalia.", "stamper", "amber", kind=0,
                      page=HERO_PAGE, grade=1, source=FROM_HUNT)
for tier, (metal, color) in enumerate(REGALIA_TIERS):
    for n, (name, icon, attribute) in enumerate(REGALIA):
        id = 4101 + 10 * tier + n
        recipe = row("Conferringcomposeitem", id, conferringComposeItem=[(id - 10, 3)] if tier else [(GUILD_SEAL, 2)])
        add_item(id, f"{metal} {name}", "A hero needs it for the next title.", icon, color, kind=13 + n, page=HERO_PAGE,
                 grade=tier + 2, effect=[(attribute, 5 * 2**tier)], power=20 * 2**tier, source=FROM_HUNT,
                 ComposeTempletId=recipe)
for stage, title in enumerate(TITLES, 1):
    row("Conferringlandtitle", stage, LandTitle=Text(title))
    row("Conferringneeditem", stage, NeedItem=[4101 + 10 * ((stage - 1) // 2) + n for n in range(len(REGALIA))],
        NeedLevel=10 * stage - 5, NextId=(stage + 1) % (len(TITLES) + 1), Battlepower=150 * (stage - 1))

# Grade, name, portrait, story, battle skill, its icon.
HEROES = [
    (R, "Tam Ferrier", "pirate-captain", "Ran away to sea at nine and has not stopped running.", "Boarding Party", "grapple"),
    (R, "Nessa Quill", "woman-elf-face", "A clerk who corrected the charts, then the captain.", "Plotted Course", "compass"),
    (R, "Old Barnaby", "beard", "Claims to have been eaten by a whale. Twice.", "Tall Tale", "sperm-whale"),
    (R, "Pim Sparrow", "bandana", "The fastest hand aloft, and in your pocket.", "From Above", "rope-dart"),
    (R, "Brother Anselm", "monk-face", "He blesses each ball before it is fired.", "Last Rites", "ringing-bell"),
    (R, "Greta Holm", "viking-head", "Her village built boats. She preferred using them.", "Shield Wall", "viking-shield"),
    (R, "Cook Odo", "chef-toque", "Feared by both sides.", "Boiling Pot", "cauldron"),
    (R, "Wick", "dwarf-face", "A powder boy who, against all odds, grew up.", "Short Fuse", "unlit-bomb"),
    (SR, "Isaura Vane", "pirate-hat", "Wanted in six ports and welcome in all of them.", "False Colours", "pirate-flag"),
    (SR, "Kasim al-Bahri", "turban", "He can smell a monsoon three days out.", "Monsoon", "heavy-rain"),
    (SR, "Doctor Merrow", "plague-doctor-profile", "Her patients recover, if only to get away.", "Bitter Tonic", "potion-ball"),
    (SR, "Jun Takeda", "samurai-helmet", "A swordsman without a lord, looking for a good one.", "Single Stroke", "katana"),
    (SR, "Moana Rua", "tribal-mask", "She reads the swell with her eyes shut.", "Rogue Wave", "big-wave"),
    (SR, "Sir Aldous Pike", "visored-helm", "The only man to wear plate at sea and live.", "Iron Charge", "mounted-knight"),
    (SR, "The Grey Pilot", "cowled", "Nobody remembers hiring him.", "Fog Bank", "fog"),
    (SSR, "Queen Ysolde", "queen-crown", "She lost an island and means to win a sea.", "Royal Broadside", "cannon-shot"),
    (SSR, "Admiral Corvane", "captain-hat-profile", "Forty battles, and never a ship lost.", "Crossing the Line", "crossed-swords"),
    (SSR, "Zheng Lian", "asian-lantern", "Three hundred junks answer her lantern.", "Fire Ships", "fire-wave"),
    (SSR, "Ondine", "mermaid", "She joined the crew out of curiosity.", "Siren Song", "musical-notes"),
    (SSR, "Captain Hollow", "pirate-skull", "He went down with his ship, then brought it back up.", "Ghost Fleet", "ghost"),
]
# Grade: what it adds to the whole fleet.
COMMAND_SKILLS = {R: ("Steady Hand", "ship-wheel"), SR: ("Sea Legs", "anchor"), SSR: ("Living Legend", "laurels")}
LINES = {
    "Marchoutdialogue": ["Weigh anchor!", "Fair winds, and follow me!"],
    "Recalldialogue": ["Bring her about.", "Home it is."],
    "Speedupdialogue": ["Every stitch of canvas!", "Faster, you barnacles!"],
}


def strength(grade):
    return 4 - grade


# The second sea skill of every hero, learnt at the star that SECOND_SKILL_STAR names.
SECOND_SKILLS = [("Grapeshot", "cannon-ball", "Sweeps the decks: {0}% damage to every ship alongside."),
                 ("Chain Shot", "chain-mail", "Tears the rigging: the target slows by {0}%."),
                 ("Ramming Speed", "ship-bow", "Drives into the enemy for {0}% damage."),
                 ("Fire Arrows", "flaming-arrow", "Sets the sails alight for {0}% damage over time."),
                 ("Boarding Nets", "fishing-net", "The crew takes {0}% less damage when boarded.")]
SECOND_SKILL_STAR = 3


def add_stars(hero, grade, fragment, skill_name, skill_icon, gift):
    second_name, second_icon, second_text = SECOND_SKILLS[hero % len(SECOND_SKILLS)]
    for star in range(1, STARS + 1):
        id, damage = hero * 100 + star, 100 + 20 * strength(grade) + 15 * star
        row("Slgskill", id, Skillname=Text(skill_name), Skilldis=Text(f"May strike for {damage}% damage."),
            Icon=picture("SkillIcon", skill_icon, back=GRADE_COLORS[grade]), Chance=15 + 3 * star, Type=1 + hero % 3,
            Typepara=[damage], Battlepower=40 * strength(grade) * star)
        second = 0
        if star >= SECOND_SKILL_STAR:
            second, share = hero * 100 + 50 + star, 10 + 5 * strength(grade) + 5 * star
            row("Slgskill", second, Skillname=Text(second_name), Skilldis=Text(second_text.format(share)),
                Icon=picture("SkillIcon", second_icon, back=GRADE_COLORS[grade]), Chance=10 + 2 * star,
                Type=1 + (hero + 1) % 3, Typepara=[share], Battlepower=30 * strength(grade) * star)
        # The first star is the summoning: its tokens bring the hero to the fleet.
        row("Startemplate", id, Star=star, ItemId=fragment, ItemNum=SUMMON_TOKENS if star == 1 else 10 * (star - 1),
            NextId=id + 1 if star < STARS else 0,
            Battlepower=100 * strength(grade) * (star - 1), BuffSkill=9000 + grade * 10 + star, SLGSkill=[id, second],
            PVESkill=200000 + 100 * gift + star)


for grade, (name, icon) in COMMAND_SKILLS.items():
    for star in range(1, STARS + 1):
        row("Slgskill", 9000 + grade * 10 + star, Skillname=Text(name),
            Skilldis=Text(f"The fleet's attack and health rise by {strength(grade) * star}%."),
            Icon=picture("SkillIcon", icon, back="moss"), Battlepower=25 * strength(grade) * star)

# Heroes whom a story brings, and no tavern: the two of the first voyage and the diver who pulls the captain out of the
# dungeon. In the dungeon they wear the cards of the last captains.
STORY_HEROES = {
    23: (R, "Rook Tallow", "eyepatch", "The first to sign your articles, and the last to leave a fight.", "Cut the Lines",
         "wood-axe", 23),
    37: (SR, "Lark Ashby", "robin-hood-hat", "A marksman who never misses twice.", "Sharpshooter", "musket", 21),
    38: (R, "Old Tobias", "diving-helmet", "He dives for wrecks, and now and then for captains.", "Deep Breath",
         "fishing-net", 22),
}


def add_hero(hero, grade, name, portrait, story, skill_name, skill_icon, gift):
    back, dungeon_card = GRADE_COLORS[grade], 1010000 + gift
    fragment = add_item(4200 + hero, f"{name}'s Token", f"Collect these to earn {name} another star.", portrait,
                        {SSR: "gold", SR: "rose", R: "sky"}[grade], kind=17, page=HERO_PAGE, grade=strength(grade) + 2,
                        source=FROM_TAVERN)
    add_stars(hero, grade, fragment, skill_name, skill_icon, gift)
    row("Avatarcards", hero, Type=1, Number=hero, Name=Text(name), Des=Text(story),
        # The card draws the hero's figure: art/heroes/cards.art.
        Texture=f"Hero{hero}",
        HeroHead=picture("HeroCard", portrait, back=back, frame="medal", name=f"HeroHead{hero}"),
        SpanDrawTexture=f"Hero{hero}", Grade=strength(grade) + 2, Star=1, UR=grade)
    # Each hero leans toward health, attack or wit in turn.
    blood, attack, wit = (10 * strength(grade) + 20 + (10 if hero % 3 == n else 0) for n in range(3))
    row("Mainhero", hero, Avatarid=hero, Blood=3 * blood, Achieve=attack, Intel=wit, EntityId=dungeon_card,
        StoryId=dungeon_card, SkillId=[hero * 100 + 1], Conferringid=1, Starid=hero * 100 + 1,
        Battlepower=300 * strength(grade), FragmentId=fragment, FragmentCount=10,
        **{column: tuple(map(Text, lines)) for column, lines in LINES.items()})


by_grade = {SSR: [], SR: [], R: []}
for hero, (grade, name, portrait, story, skill_name, skill_icon) in enumerate(HEROES, 1):
    add_hero(hero, grade, name, portrait, story, skill_name, skill_icon, hero)
    by_grade[grade].append(hero)
for hero, (grade, name, portrait, story, skill_name, skill_icon, gift) in STORY_HEROES.items():
    add_hero(hero, grade, name, portrait, story, skill_name, skill_icon, gift)

grade_draws = {grade: weighted_loot(*(("Slghero", hero, 1, 1) for hero in heroes)) for grade, heroes in by_grade.items()}
POOLS = [
    ("The Salty Dog", "Honest hands, and now and then a name.", "", "beer-stein", "wood", {R: 40, SR: 9, SSR: 1}, 100, 8),
    ("The Admiral's Table", "Where legends take their port.", "Best odds", "wine-glass", "wine", {R: 30, SR: 30, SSR: 10}, 200, 48),
]
for id, (name, description, tag, icon, back, odds, price, free_hours) in enumerate(POOLS, 1):
    draw = weighted_loot(*(("LootWeight", grade_draws[grade], 1, weight) for grade, weight in odds.items()),
                         (*item(HERO_EXPERIENCE[id - 1], 3), 100 - sum(odds.values())))
    scene = picture("SLGPubAsset", icon, back=back, frame="card", size="576x768")
    picture("LuckDrawCard", icon, back=back, frame="card", size="576x768")
    # The first stays for half a year after sign-up, the second for a year-long season.
    opening = {"Opencondition": 5, "Timepara": "15552000"} if id == 1 else {"Opencondition": 3, "Timepara": "2026-05-01 00:00,2027-05-01 00:00"}
    # The pub's name as drawn lettering, a picture of each language.
    row("Pub", id, Name=Text(name), Dis=Text(description), CardKeyWord=tag and Text(tag), CardNamePic=f"PubName{id}",
        CardNameBg=picture("ANewUI", "", back=back, frame="banner"), Background=scene, CardDetailsBg=scene,
        Girl=picture("SLGPubAsset", ["woman-elf-face", "tiara"][id - 1], "gold", size=384), Item=DRAW_TICKET, Itemnum=1,
        Moneytype=DIAMOND, Moneynum=price, Timecd=free_hours * 3600, Dorptype="LootWeight", Dorp=draw,
        Heropack=loot(*(("Slghero", hero, 1) for heroes in by_grade.values() for hero in heroes)), **opening)
