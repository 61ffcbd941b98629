"""The chapters of the story, and the main tasks that go on after them."""

from attributes import counter
from items import *
from output import *

# A chapter's task is shared with the main line, which shows it while its chapter runs.
MAIN, SHARED = 1, 3
OPEN_FORM, GO_TO_SEA, GO_TO_BUILDING = 1, 2, 3
COLLEGE, BARRACKS = 1, 2
# By Maintasktype.
CITY, ARMY, SEA, ADMIRAL = range(1, 5)
ICONS = {CITY: "ship-wheel", ARMY: "crossed-sabres", SEA: "compass", ADMIRAL: "captain-hat-profile"}
for kind, icon in ICONS.items():
    row("Maintasktype", kind, Priority=kind, Icon=picture("ANewUI", icon, "gold"))


# A goal is (kind, text, ETaskAchieveType, its parameters, where its button leads).
def refit(level):
    # A level's first research shows that the level has been reached. Above the first, the text says that the level
    # must be reached first: the task is shown long before the city gets there.
    text = f"Reach city level {level} and finish its first research" if level > 1 else "Finish the first research of city level 1"
    return CITY, text, 7, [level * 100 + 1], (GO_TO_BUILDING, COLLEGE)


# Its go-to takes the captain to sea: the monsters there are where an admiral's experience is won.
def admiral(level):
    return ADMIRAL, f"Reach admiral level {level}", 2, [level], (GO_TO_SEA, "")


def train(soldiers, count):
    return ARMY, f"Train {count:,} {soldiers.lower()}", 3, [counter(f"{soldiers} trained"), count], (GO_TO_BUILDING, BARRACKS)


def gather(goods, amount):
    return SEA, f"Gather {amount:,} {goods.lower()} at sea", 3, [counter(f"{goods} gathered"), amount], (GO_TO_SEA, "")


def hunt(level):
    return SEA, f"Beat a level {level} monster", 4, [level, counter(f"Level {level} monsters beaten"), 1], (GO_TO_SEA, "")


# Its go-to opens the heroes, where they are trained.
def heroes(count, level):
    return ADMIRAL, f"Have {count} heroes of level {level}", 9, [count, level], (OPEN_FORM, "HeroList")


# Its go-to asks the server for the way to the waters that the player may take.
def territories(count):
    return SEA, f"Hold {count} territor{'y' if count == 1 else 'ies'}", 10, [count, 1], (GO_TO_SEA, "GuideManors")


def add_task(id, use, size, kind, text, achieve_type, parameters, goto, listed=True):
    return row("Maintask", id, TaskType=kind, TaskUseType=use, TaskPriority=id, TaskInfo=Text(text),
               TaskIcon=picture("ANewUI", ICONS[kind], back="sea"), AchieveType=achieve_type, AchievePara=parameters,
               RewardType="LootFix", RewardID=task_rewards[min(size // 6, 2)], resources=[(FISH, 500 * size), (WOOD, 500 * size)],
               LeadExp=60 * size, TaskStatus=1 if listed else 0, GotoType=goto[0], GotoPara=goto[1])


task_rewards = [loot(item(speed_up)) for speed_up in SPEED]
CHAPTERS = [
    ("A Ship of Your Own", "She leaks, she lists, and she is yours. Find her a crew.", "sailboat",
     [refit(1), train("Swordsmen", 20), hunt(1)]),
    ("Black Sails", "Word of a new flag has reached the wrong ears.", "pirate-flag",
     [refit(2), gather("Fish", 1000), heroes(2, 2), hunt(2)]),
    ("Staking a Claim", "The pirates are beaten off. These waters could be yours.", "flag-objective",
     [refit(3), territories(1), train("Musketeers", 100), admiral(4)]),
    ("Friends in Far Ports", "No captain crosses the Crown Sea alone.", "shaking-hands",
     [refit(5), gather("Wood", 20000), hunt(5), heroes(3, 10)]),
    ("The Throne of Tides", "It has stood empty for a hundred years. Why not you?", "crown",
     [refit(8), territories(4), train("Artillery", 500), hunt(10), admiral(10)]),
]
for chapter, (title, story, icon, goals) in enumerate(CHAPTERS, 1):
    row("Chaptertask", chapter, TaskTitle=Text(title), TaskStory=Text(story),
        TaskBg=picture("ANewUI", icon, back="navy", frame="banner", size="1024x400"),
        BranchTask=[add_task(chapter * 100 + n, SHARED, chapter, *goal) for n, goal in enumerate(goals, 1)],
        **reward(item(DIAMOND_PACKS[0], 5 * chapter), item(DRAW_TICKET), item(BLUEPRINT)))

# A goal that a chapter sets is that chapter's task: the main line's row of the same goal stays, for the ids that
# saved games hold, but is not listed, so that one goal is never paid twice.
chapter_goals = {goal[1] for _, _, _, goals in CHAPTERS for goal in goals}
for size in range(2, 21):
    goals = [refit(size), admiral(size + 3), hunt(size + 1), train("Swordsmen", 50 * size**2), gather("Fish", 2000 * size**2)]
    for n, goal in enumerate(goals, 1):
        add_task(1000 * n + size, MAIN, size, *goal, listed=goal[1] not in chapter_goals)
