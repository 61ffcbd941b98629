"""Sign-in, online chests, the survey and the goals of the timed activities. Every activity is of group 1."""

from items import *
from output import *

DAILY_GIFTS = [item(FISH_PACKS[1]), item(SPEED[1]), item(WOOD_PACKS[1]), item(HERO_EXPERIENCE[1], 2), item(GOLD_PACKS[0], 3),
               item(DIAMOND_PACKS[0], 5), item(DRAW_TICKET)]
daily_rewards = [reward(gift) for gift in DAILY_GIFTS]
# A day's id is not its date: the calendar names its days to the server by id, and shows the date the server gives.
FIRST_SIGN_DAY = 101
for day in range(1, 32):
    row("Sign", FIRST_SIGN_DAY + day - 1, DayNum=day, **daily_rewards[(day - 1) % 7], SignPrice=20)
for id, (days, color) in enumerate([(3, "wood"), (7, "steel"), (14, "brass"), (21, "rose"), (28, "gold")], 1):
    row("Signtotle", id, DayNum=days, **reward(item(DIAMOND_PACKS[1], id), item(SPEED[1], id)),
        MonthCardAdd=picture("Icon", "locked-chest", color))

FEATURED_HEROES = {2: 9, 7: 17}
# Likewise a welfare day's id (the bit of its claim) is not its login day.
FIRST_WELFARE_DAY = 11
for day in range(1, 8):
    gift = reward(("Slghero", FEATURED_HEROES[day], 1)) if day in FEATURED_HEROES else daily_rewards[day - 1]
    row("Sevendays", FIRST_WELFARE_DAY + day - 1, GroupID=1, DayNum=day, **gift, WordImg=int(day in FEATURED_HEROES))

CHESTS = [(30, 1), (60, 1), (180, 2), (300, 1), (600, 1), (900, 3), (1800, 1), (3600, 5)]
for id, (seconds, multiplier) in enumerate(CHESTS, 1):
    row("Onlinecollectionbox", id, Num=multiplier, PickUpTime=seconds, SequenceNumber=id % len(CHESTS) + 1)
for round_number in range(1, 6):
    row("Onlinecollectionboxnum", round_number, OnlineCollectionBoxNum=0.5 + round_number / 2, SequenceNumber=min(round_number + 1, 5))

# A goal's id (the bit of its claim) is neither its place in the list nor its group.
FIRST_GOAL = 11
for step in range(1, 6):
    id = FIRST_GOAL + step - 1
    prize = reward(item(DIAMOND_PACKS[0], 5 * step), item(SPEED[1], step))
    row("Activitypersonallevel", id, GroupID=1, ActivityTaskName=Text(f"Rising Star {roman(step)}"),
        ActivityTaskDescription=Text(f"Reach admiral level {5 * step}."), AchieveType=2, AchievePara=[5 * step], **prize)
    row("Activityenrolment", id, GroupID=1, ActivityTaskName=Text(f"All Hands {roman(step)}"),
        ActivityTaskDescription=Text(f"{100 * step**2:,} captains have signed on."), AchievePara1=100 * step**2, **prize)
    row("Strongest", id, GroupID=1, ActivityTaskName=Text(f"Terror of the Seas {roman(step)}"),
        ActivityTaskDescription=Text("Raise your power: {0}/{1}"), AchievePara=2000 * step**2,
        reward=[(DIAMOND_PACKS[0], 5 * step), (HERO_EXPERIENCE[1], step)])
    goods = ["of any kind", "fish", "wood", "stone", "iron"][step - 1]
    row("Nauticaltoken", id, GroupID=1, ActivityTaskName=Text(f"Full Holds {roman(step)}"),
        ActivityTaskDescription=Text(f"Gather 20,000 {goods}."), ResourceType=step - 1, ResourceVolume=20000,
        reward=[(SPEED[1], 1), (DIAMOND_PACKS[1], 1), (DRAW_TICKET, 1)])

SINGLE, MULTIPLE, FREE_TEXT = 1, 2, 3
WITH_OTHER = 2
QUESTIONS = [
    (SINGLE, "How is your voyage so far?", ["Fair winds", "A little choppy", "Taking on water"]),
    (MULTIPLE, "What do you enjoy most?", ["Building my city", "Sea battles", "Dungeons", "Trade", "My alliance"]),
    (FREE_TEXT, "What should we improve?", []),
]
for id, (kind, question, answers) in enumerate(QUESTIONS, 1):
    row("Questionnaires", id, QuestionText=Text(question), QuestionType=kind, Other=WITH_OTHER if kind == MULTIPLE else 1,
        MustAnswer=int(kind != FREE_TEXT), Answer=[Text(answer) for answer in answers])
row("Questionnairerewards", 1, SurveyQuestionuestionId=(1, 2, 3), RandomType="LootFix", RewardID=loot(item(DIAMOND_PACKS[1])))
