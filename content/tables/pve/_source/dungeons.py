"""The dungeons. Each fills its board through traits that plan the cards of every layer (five rows of four cells)."""
from functools import cache

import crews
import monsters as m
import traits as t
from places import *

ENDLESS, NORMAL, DAILY = 1, 2, 3
ROWS_PER_LAYER = 5
# Plus a hero's number: the Slgprop row of his fragment.
FRAGMENTS = 4200


@cache
def spoil(hero):
    """A fragment of one of the main game's heroes, which the captain takes home."""
    return prop(1082000 + hero, "Spoils", "Yours to keep when the voyage ends.", "swap-bag", 3, MAIN_GAME,
                FRAGMENTS + hero)


def layers(first, last=None, every=1):
    return condition("SC_StartXPerY", first, every, False, False, last or first)


def from_layer(first, every=1):
    return layers(first, m.LAYERS, every)


def chance(percent):
    return condition("CC_RateAddByLayer", 1, percent, 0, 1, percent)


class Dungeon:
    charted = 0

    def __init__(self, id, name, description, icon, colour, mode, layer_count, at=(0, 0), depth=0, code="", dark=False,
                 heroes=(), host=("", "")):
        self.id, self.layer_count, self.spoils = id, layer_count, [spoil(hero) for hero in heroes]
        entity(id, Kind.Dungeon, name, description, icon, colour, code)
        # The number of the dungeon's card in the captain's log, in the order of charting.
        Dungeon.charted += 1
        row("Avatarcards", id)["Number"] = Dungeon.charted
        scenery_of = f"svg=_{{}}.svg tint={COLOURS[colour]}"
        add("Instance", id, Type=mode, DarkRoom=int(dark), DarkRoomMask=int(dark), InitializationState=1,
            FloorNum=layer_count * ROWS_PER_LAYER, DungeonName=f"PveCard{id}", MonsterStartLayer=depth,
            StartMoney=0 if dark else 30,
            Music=sound("PveDeep", "music key=C mode=minor tempo=66 seed=5", loop=True) if dark or mode == ENDLESS
            else sound("PveVoyage", "music key=E mode=dorian tempo=96 drums=1 seed=12", loop=True),
            DungeonEnter=picture("Icon", icon, colour, frame="medal", size=256), DungeonEnterX=at[0],
            DungeonEnterY=at[1],
            DropID=[FRAGMENTS + hero for hero in heroes], DungeonTimes=3, ProfOnoff=1,
            DungeonImg="" if dark else named_picture(
                "PveOthers", "PveView" + "".join(word.capitalize() for word in icon.split("-")),
                f"frame=banner size=1024x400 icon={icon} back={COLOURS[colour]}"),
            DungeonNpcName=text(f"PveHostName{id}", host[0]), DungeonNpcDes=text(f"PveHostTale{id}", host[1]),
            DungeonBg=named_picture("PveOthers", "PveGround" + colour.capitalize(), scenery_of.format("ground")),
            DungeonLift=named_picture("PveOthers", "PveLanding" + colour.capitalize(), scenery_of.format("landing")))

    def _rule(self, code, *params, when):
        return add("Trait", CodeType=code, Instanceid=self.id, Params=params, Condition=when)

    def place(self, loot, *when, count=1, cell=0, limit=0, priority=1):
        self._rule("GenerateEntityBeforeGenerateRowDataTrait", priority, cell, loot.type, loot.id, count, limit,
                   when=when)

    def drop(self, loot, *when, count=1, carrier=0, rate=100):
        return self._rule("GenerateDropItemBeforeGenerateRowDataTrait", 1, carrier, loot.type, loot.id, count, 0, rate,
                          when=when)

    def reward(self, loot, *when, carrier=0, limit=0):
        self._rule("GenerateItemToBagOnEntityDieTrait", carrier, loot.type, loot.id, 1, limit, when=when)

    def pool(self, key, *loot):
        add("Dynamicrandomgroup", InstanceId=self.id, RandomGroupKey=key,
            dynamicRandomCell=[(each.type, each.id, 10, 1, 1, 1) for each in loot])

    def boss(self, boss, *when, prize=every(BIG_CHEST, LARGE_TONIC, COINS_FOUND)):
        # Its four cells are the middle of the layer's last two rows.
        self.place(boss, *when, cell=14, priority=9)
        self.drop(prize, *when, carrier=boss)

    def says(self, speaker, *lines):
        """Lines for when the card first appears. The captain speaks every other one."""
        talk = [add("Dungeonplottext", DungeonTalkType=2 - i % 2, DungeonTalkShowtime=3, DungeonTalkFrame=BUBBLE,
                    DungeonTalkText=text(f"PvePlot{speaker.id}_{i + 1}", line)) for i, line in enumerate(lines)]
        row("Entity", speaker.id)["DungeonPlot"] = [add(
            "Dungeonplotdrive", DungeonId=self.id, ConditionState=1, RepeatShow=2, ControlHit=1, DelayShow=0.5,
            DungeonConnect=add("Dungeonplotconnect", DungeonTalk=talk))]

    def stock(self, coast, visitors=True):
        """The usual mix of monsters, finds and visitors."""
        last = self.layer_count
        inside = layers(1, last)
        self.pool("College", *crews.PROFESSIONS)
        self.place(one_of(*coast.monsters), inside, count=5, priority=5)
        self.place(one_of(*coast.monsters), layers(4, max(4, last)), chance(60), priority=5)
        self.place(one_of(*coast.elites), layers(2, last), condition("CC_ContinuousFailThenSuccess", 40, 2), priority=6)
        self.place(every(SMALL_TONIC, (SMALL_TONIC, 40), GEMS, (GEMS, 50), COINS_FOUND, (CHEST, 70)), inside,
                   priority=3)
        self.place(LARGE_TONIC, inside, condition("CC_EntityHpReachHpMax", Compare.AtMost, 50), priority=4)
        self.place(one_of((OBSTACLE, 50), PUDDLE), inside, count=2)
        self.drop(one_of((COINS_FOUND, 40), (ANY_SCROLL, 30), (SMALL_TONIC, 15), (GEAR[1], 15)), count=3)
        self.place(COLLEGE, layers(1, last, every=2), priority=7)
        if visitors:
            self.place(one_of((PEDLAR, 25), (SEA_DAUGHTER, 25), (FLOTSAM, 25), FENCE), layers(2, last), priority=7)
            self.place(one_of(RUNESMITH, TINKER, ALTARS), layers(3, last),
                       condition("CC_RateAddThenReset", 3, 30, 20, 1, True, 90), priority=4)
            self.place(CAVE_MOUTH, layers(3, last), condition("CC_StartXEndYRateA", 3, 15, 2, last - 1, False),
                       priority=4)
            self.place(SHRINE, layers(5, last, every=5), condition("CC_GlobalParamCompare", "Shrines", Compare.Less, 3),
                       priority=4)
            self.place(SIGNPOST, condition("CC_StartXPerYByRow", 20, 25, False, False, 9999, 0, 4))

    def voyage(self, coast, visitors=True):
        """A dungeon with an end: its bosses are spread evenly, and the last guards the last layer."""
        self.stock(coast, visitors)
        for number, boss in enumerate(coast.bosses, 1):
            self.boss(boss, layers(self.layer_count * number // len(coast.bosses)))
            self.reward(every(*self.spoils), carrier=boss)
        return self


BUBBLE = named_picture("ANewUI", "PveBubble", "svg=_bubble.svg")
named_picture("Icon", "icon_InstanceSelect_EnterIcon", f"frame=medal size=256 icon=padlock back={COLOURS['slate']}")

novice = Dungeon(1031004, "Kraken Shoals", "Your first landing.", "kraken-tentacle", "teal", NORMAL, 2,
        host=("Old Brine", "The harbour pilot. He has taken every new captain out to the shoals, and brought most of them back."))
novice.pool("College", *crews.PROFESSIONS[:3])
for layer, cards in enumerate([{2: m.FIRST_CRAB, 7: SMALL_TONIC, 10: NOVICE_CHARM, 15: m.BIG_CRAB, 18: COLLEGE},
                               {3: NOVICE_SWORD, 5: m.FIRST_CRAB, 8: m.FIRST_CRAB, 9: LARGE_TONIC}], 1):
    for cell, loot in cards.items():
        novice.place(loot, layers(layer), cell=cell)
novice.boss(m.KRAKEN, layers(2), prize=every(*NOVICE_CHESTS))
novice.says(m.KRAKEN, "Blrrb!", "That is a lot of arms. Steady, all!")

guided = Dungeon(1034024, "Edge of the Mists", "Go as far as you dare, and know when to turn back.", "fog", "slate",
                 NORMAL, 3,
                 at=(-300, 620),
        host=("Mira the Lamplighter", "She keeps the last lamp before the mists. Beyond it, she says, the sea keeps what it finds."))
guided.stock(m.MISTS, visitors=False)
guided.boss(m.LEVIATHAN, layers(3))
guided.place(WAY_HOME, layers(3), cell=13)
guided.says(m.LEVIATHAN, "Who wakes me?", "Not today. Back to the ship!")

Dungeon(1031000, "Cutthroat Cove", "A nest of pirates, and everything they have stolen.", "pirate-flag", "wood", NORMAL,
        6,
        at=(260, 560), heroes=(1, 2),
        host=("Captain Quill", "Once a pirate of the cove himself. He knows every cave, and every knife in them.")).voyage(m.COVE).says(m.COVE.bosses[0], "You are a long way from your ship.",
                                                          "And you from yours.")

maze = Dungeon(1033000, "The Drowned Labyrinth", "Something bellows at the heart of the maze.", "maze", "sand", NORMAL,
               10,
               at=(-240, 240), heroes=(3, 4, 9),
        host=("The Cartographer", "He has drawn the labyrinth a hundred times, and never the same way twice.")).voyage(m.LABYRINTH)
maze.pool("Princess", *TWINES)
maze.pool("ShipOfTheseus", MODEL_SHIP)
for layer, visitor in [(1, PRINCESS), (2, crews.MAZE_WALKER), (3, WRECK), (4, PRINCESS), (7, INVENTOR), (9, QUEEN)]:
    maze.place(visitor, layers(layer), priority=8)
maze.reward(FEATHER, chance(40), limit=12)
maze.reward(TWINES[0], condition("CC_ItemEquiped", MODEL_SHIP, True), chance(10))
maze.says(m.LABYRINTH.bosses[0], "Another one who cannot find the way out.", "I was looking for you.")

Dungeon(1033001, "Isle of Mists", "Those who were lost here never quite left.", "ghost", "moss", NORMAL, 10,
        at=(280, 160), heroes=(5, 6, 10),
        depth=2,
        host=("Sister Wren", "She rows out at dawn with a lantern, looking for the ones the mist took.")).voyage(m.MISTS)
Dungeon(1033002, "The Spice Coast", "Rich temples, and a giant who counts every coin.", "desert", "ember", NORMAL, 12,
        at=(-280, -160), heroes=(7, 11, 12), depth=3,
        host=("Hasan the Factor", "He buys spice by the sack and sells it by the grain. He pays well for a map of the coast.")).voyage(m.SPICE)
Dungeon(1033003, "Wyrm Reef", "The water is warm here, and not from the sun.", "sea-dragon", "red", NORMAL, 15,
        at=(260, -240), heroes=(13, 14, 16),
        depth=4,
        host=("Grizelda Scale", "A dragon hunter with one eye and no patience. The reef owes her a ship.")).voyage(m.REEF)

daily = Dungeon(1035001, "Smugglers' Jungle", "New contraband every day. The first landing pays best.", "palm-tree",
                "moss",
                DAILY, 6, at=(-240, -560), heroes=(1, 2, 3, 8),
        host=("Dodger", "Smuggler, fence and friend to anyone with a boat. Whatever came in last night, he knows where.")).voyage(m.JUNGLE)
row("Instance", daily.id)["DropITraitID"] = [daily.drop(one_of(*daily.spoils), rate=90)]

tombs = Dungeon(1036001, "The Sunken Tombs", "They go down for ever. How far will you?", "tombstone", "violet", ENDLESS,
                200,
                at=(240, -620), heroes=(15, 17, 18), code="SinglePve_003_Main",
        host=("The Sexton", "He tends the tombs from above and counts the captains who go down."))
tombs.stock(m.TOMBS)
for number, boss in enumerate(m.TOMBS.bosses, 1):
    tombs.boss(boss, condition("CC_StartXPerY", 6 * number, 18, False, False, m.LAYERS, 0, 0))
    tombs.reward(every(*tombs.spoils), carrier=boss)
tombs.pool("WertherLeg", PEG_LEG)
tombs.place(every(CASTAWAY, SIGNAL, STAFF, PLAIN_BLADE), layers(2), priority=8)
tombs.place(every(TINKER, RUNESMITH), from_layer(3, every=6), priority=8)
tombs.place(WAY_HOME, from_layer(7, every=6), priority=8)
tombs.place(SEALED_TOMB, condition("CC_RateAddThenResetByRow", 15, 10, 10, 5, True, 80))
tombs.drop(ANY_RUNE)

cave = Dungeon(CAVE_ID, "Smugglers' Cave", "Guarded, but worth it.", "cave-entrance", "slate", NORMAL, 1, dark=True)
for cell, loot in {2: one_of(*m.COVE.monsters), 3: one_of(*m.COVE.monsters), 6: CHEST, 7: GEMS, 10: ANY_RUNE,
                   11: COINS_FOUND,
                   16: LADDER}.items():
    cave.place(loot, cell=cell)
Dungeon(PASTURE_ID, "The Pastures", "Sea cows as far as the eye can see.", "sperm-whale", "teal", NORMAL, 1, dark=True,
        code="SinglePve_003_Main_CowDarkRoom").place(LADDER, cell=16)

# No card uses these rows: the inventor and the college make their own.
condition("GlobalDictionaryCondition")
behavior("OpenCollege")

for id, name, value in [(132, "NoviceFirstMonster", m.FIRST_CRAB), (133, "NoviceStruckMonster", m.BIG_CRAB),
                        (134, "NoviceBoss", m.KRAKEN), (135, "NoviceSuitItem", NOVICE_SWORD),
                        (136, "NoviceBonusItem", NOVICE_CHARM),
                        *((139 + i, f"NoviceChest{i + 1}", each) for i, each in enumerate(NOVICE_CHESTS)),
                        *((143 + i, f"NovicePrize{i + 1}", each) for i, each in enumerate(NOVICE_PRIZES)),
                        (175, "GuidedTurnBackMonster", m.LEVIATHAN)]:
    add("Constant", id, Name=name, Constant=value)

for id, diamonds in enumerate([20, 40, 80, 160, 320, 480, 640, 800, 960, 1200], 1):
    add("Dungeonsrevive", id, ConsumeDiamond=diamonds)

for kind, (name, points, step, experience) in enumerate([
    ("Distance travelled", 10, 5, 2.5), ("Monsters", 5, 0, 0), ("Elites", 20, 0, 0), ("Bosses", 100, 1, 15),
    ("", 0, 0, 0),
    ("", 0, 20, 1), ("", 0, 20, 1)], 1):
    add("Settlement", kind, Settlement=text(f"PveSettlement{kind}", name), Type=kind, BaseValues=points, ExpValues=step,
        PlayerExp=experience)

# Where the research's special item comes from: the shipwrights' plans, which the wreck's boss guards.
PLANS = prop(1082100, "Shipwright's Plans", "Taken home, they let the college build what it could not.", "scroll-unfurled",
             3, MAIN_GAME, 5006)
wreck = Dungeon(1034002, "The Shipwrights' Wreck", "A wreck that still holds the plans of the ship it was.",
                "ship-wreck", "sand", NORMAL, 3, at=(0, 0),
                host=("Master Ambrose", "The last of the old shipwrights. He wants his plans back, and will pay in kind."))
wreck.stock(m.COVE, visitors=False)
wreck.boss(m.COVE.bosses[0], layers(3))
wreck.reward(PLANS, carrier=m.COVE.bosses[0])

# Written last, so that the rows above keep their ids in saved voyages.
cave.place(SUNKEN_ALTAR, cell=13)
