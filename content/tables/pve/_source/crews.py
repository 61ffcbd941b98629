"""The captains, their professions and their companions."""
import traits as t
from attributes import *
from cards import *
from items import SCROLLS
from skills import *
from skills import E, S, T

# The stars of each of a profession's five levels.
STARS_OF_LEVELS = (3, 3, 3, 3, 5)
PROFESSIONS = []


def _profession(name, description, icon, colour, growth, first_trait, second_trait, scroll):
    id = len(PROFESSIONS) + 1
    steps = [(level, star, stars) for level, stars in enumerate(STARS_OF_LEVELS, 1) for star in range(1, stars + 1)]
    first, last = 100 * id + 1, 100 * id + len(steps)
    texture = picture("PveProfessionIcon", icon, colour, frame="medal")
    avatar = card(None, name, description, texture)
    for step, (level, star, stars) in enumerate(steps, first):
        # A level's bonus is that of its highest star. The traits of the highest step replace all earlier ones.
        gains = bonuses(**{key: value * star for key, value in growth.items()})
        traits = every(first_trait((level + 1) // 2), *([second_trait(level - 2)] if level > 2 else []))
        reward = every(times(2, SCROLLS[scroll])) if star == stars else NOTHING
        add("Professionattribute", step, ProfessionLv=level, ProfessionStar=star, ProfessionStarMax=stars,
            Cost=15 + 5 * (step - first), AvatarId=avatar, PropertyRandomType=gains.type, Property=gains.id,
            Trait=traits.type,
            TraitRandomId=traits.id, TraitGroup=id, Reward=reward.type, RewardRandomId=reward.id,
            NextLv=step + 1 if step < last else 0)
    add("Profession", id, ProfessionMin=first, ProfessionMax=last, Cost=15, ProfessionId=first, ProfessionIcon=texture)
    PROFESSIONS.append(Loot(Goods.Profession, id))


for profession in [
    ("Swashbuckler", "Quick blades and quicker feet.", "fencer", "red", dict(attack=2, hp=6), t.double_strike,
     t.riposte,
     "DestroySword"),
    ("Berserker", "At his best when bleeding.", "barbarian", "ember", dict(attack=2, hp=10), t.fury, t.too_angry,
     "WerwolfPotions"),
    ("Boarder", "Clears a deck alone.", "battle-axe", "wood", dict(attack=3), t.cleave, t.whirl, "BloodthirstyTooth"),
    ("Marine", "Stands where others fall.", "shield", "slate", dict(hp=18), t.second_skin, t.thorns, "ReducedShield"),
    ("Headhunter", "Every kill counts.", "harpoon-trident", "red", dict(attack=2, crit=1), t.bloodlust, t.finisher,
     "CritBuff"),
    ("Gunner", "Why hit one when you can hit all?", "cannon", "sand", dict(attack=1, wits=2), t.volley, t.trophies,
     "TenThousandArrows"),
    ("Powder Mage", "Never short of fire.", "fire-spell-cast", "ember", dict(wits=3), t.copyist, t.split_cast,
     "FireBall"),
    ("Ice Pilot", "Knows the cold seas.", "iceberg", "sea", dict(wits=2, hp=8), t.frostbite, t.shatter, "IceCone"),
    ("Storm Caller", "Lightning follows her about.", "lightning-storm", "teal", dict(wits=3), t.sparks, t.deep_pockets,
     "LightningChain"),
    ("Sea Witch", "Her curses linger.", "witch-face", "violet", dict(wits=2, hp=6), t.lingering, t.contagion, "Plague"),
    ("Dread Captain", "Even the dead sign on.", "pirate-skull", "slate", dict(attack=1, hp=12), t.dread, t.raise_dead,
     "Damnation"),
    ("Ship's Surgeon", "Keeps body and soul together.", "medical-pack", "moss", dict(hp=14, healing=2), t.sea_air,
     t.rations,
     "LayOnHands"),
    ("Beachcomber", "Finds things, and friends.", "nautilus-shell", "sand", dict(hp=8, luck=2), t.prospector, t.flock,
     "AnimalAttendant"),
]:
    _profession(*profession)

_ALL = one_of(*PROFESSIONS)
t.trait("PveProfessionSelectTrait", "Calling", "Offers a profession at the start of a voyage.", "graduate-cap",
        3, *[cell for band in [(1, 10), (11, 50), (51, 9999)] for cell in (*band, _ALL.type, _ALL.id)])

# The captains wear the cards of the main game's heroes, of whom there are fewer than gifts as yet.
_HERO_CARDS = 20
for number in range(1, len(t.GIFTS) + 1):
    id = 1010000 + number
    add("Herocards", id, Profession=PROFESSIONS[(number - 1) % len(PROFESSIONS)], Sort=number, TraitAnimation="True",
        TraitAniTimes=5)
    add("Entity", id, AvatarId=(number - 1) % _HERO_CARDS + 1, SubType=Kind.Hero, SubId=id)


def companion(id, name, description, icon, *traits, code="", hp=0, attack=0, on=None):
    """Without HP of its own, its class works its numbers out from the captain's."""
    numbers = attribute_set((HP, hp), (ATTACK, attack), (WITS, attack)) if hp else NOTHING
    add("Attendant", id, IsFollow=1, **rolls(numbers, traits))
    return entity(id, Kind.Attendant, name, description, icon, "teal", code, on=on)


def _sweep(code, name):
    return t.uses(skill(code, name, "Deals {0} damage to every enemy.", S.Fire, E.Damage, T.AllEnemies), 2)


_FIGHTS = t.uses(BASE_ATTACK, 1)
text("PveMazeWalkerTip", "Hand him twine, and the maze-walker fights for you.")
text("PveMazeWalkerDesc", "With enough twine, he says, nobody need ever be lost in here again.")
text("PveMazeWalkerTrait", "Every round he lashes an enemy with the twine.")
MAZE_WALKER = companion(
    1110001, "The Maze-Walker", "Give him twine, and he fights the harder.", "spartan", code="TheseusAttendant", hp=60,
    attack=4,
    *[t.uses(skill("ClewNormalItem", "Twine Lash", "Takes {0} HP.", S.Normal, E.Damage, T.Enemy), 1),
      t.uses(BASE_ATTACK, 2)])
companion(1110100, "Sellsword", "Paid in advance.", "swordman", _FIGHTS, hp=80, attack=18)
companion(1110101, "Surgeon", "Patches you up now and then.", "plague-doctor-profile",
          t.uses(mend("DecorationFaraTreatment", "Patch Up", T.Hero), 4, 3), hp=40, attack=1)
companion(1110102, "Deckhand", "Willing, if nothing else.", "pirate-skull", _FIGHTS, hp=30, attack=8)
companion(1110103, "Gunner", "Lobs fire pots.", "cannon-shot", t.uses(skill(
    "ProfessionHelperAttendantFireBall", "Lob", "Deals {0} damage.", S.Fire, E.Damage, T.Enemy), 2), hp=30, attack=24)
companion(1110200, "Wind Totem", "Lets its friends strike twice.", "totem", t.ENCORE, code="WindWrathTotemAttendant")
companion(1110201, "Powder Imp", "Scorches every enemy, and the burning doubly.", "imp-laugh",
          _sweep("FireElementalAttendantFireAOE", "Scorch"), code="FireElementAttendant")
companion(1110202, "Ballast Golem", "Takes your hits for you.", "rock-golem", t.ABSORB, code="EarthElementAttendant")
companion(1110204, "Reflection", "Repeats your last attack scroll.", "mirror-mirror", code="HeroMirrorAttendant")
companion(1110205, "Parrot", "All beak.", "parrot-head", _FIGHTS, hp=15, attack=7)
companion(1110300, "Wyrmling", "Thinks you are its mother.", "sea-dragon", _FIGHTS, code="KulTirasDragonBabyAttendant")
companion(1110301, "Sea Snake", "Bites once, hard.", "sea-serpent", t.trait(
    "SelfDetonateTrait", "Last Bite", "After three rounds it bites every enemy and slips away.", "fangs", 100,
    BASE_ATTACK, 1,
    when=[t.rounds(3)]), hp=10, attack=30)
companion(1110302, "Dancing Blade", "Fights on its own.", "bouncing-sword", t.uses(skill(
    "KulTirasMonsterQuenchedSword", "Blade Dance", "{0} hits of {1}.", S.Light, E.Damage, T.AllEnemies), 2), hp=40,
          attack=8)
companion(1110303, "Singing Blade", "Its song draws a smith.", "winged-sword", _FIGHTS,
          t.uses(summon("KulTirasTrueNonQuenchedAttendantSummon", "Song of Steel"), 4, 1), hp=50, attack=16)
companion(1110304, "Sand Totem", "Slows your enemies.", "totem-head", t.SLOWING, code="KulTirasEarthbindTotemAttendant")
companion(1110305, "Rain Totem", "Heals you.", "totem-mask",
          t.uses(mend("KulTirasHealingStreamTotemAttendant", "Soft Rain", T.Hero), 1),
          code="KulTirasHealingStreamTotemAttendant")
companion(1110306, "Ember Totem", "Spits fire.", "tribal-mask",
          _sweep("KulTirasLavaSpoutTotemAttendant", "Ember Spray"),
          code="KulTirasLavaSpoutTotemAttendant")
companion(1110307, "Tide Totem", "Sharpens your wits.", "moai",
          t.aura("High Tide", WITS, 30, T.Hero, "The captain's intelligence"),
          code="KulTirasManaTideTotemAttendant")
named_picture("PveNpc", "Card_Attendant_yang", f"frame=tile size=192 icon=sheep back={COLOURS['moss']}")
