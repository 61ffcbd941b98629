"""The king cities and the great king's court."""

from attributes import bonus
from items import *
from output import *

DAY = 24 * HOURS
GREAT, LESSER = 1, 2
CITIES = [
    (GREAT, "Throne of Tides", "Sovereign of the Seas", (520, 370), "Damage dealt"),
    (LESSER, "Ember Citadel", "Warden of the South", (300, 200), "Iron production"),
    (LESSER, "Pearl Bastion", "Warden of the East", (730, 330), "Fish production"),
    (LESSER, "Frost Keep", "Warden of the North", (620, 540), "Stone production"),
    (LESSER, "Sunset Hold", "Warden of the West", (250, 460), "Wood production"),
]
for id, (kind, name, ruler, (x, y), effect) in enumerate(CITIES, 1):
    great = kind == GREAT
    crest = picture("ANewUI", "crown" if great else "castle", back="bronze" if great else "slate", frame="shield")
    row("Kingcity", id, KingCityName=Text(name), KingCityType=kind, KingName=Text(ruler), KingCityIcon=crest, MapIcon=crest,
        PenaltyIcon=picture("ANewUI", "hazard-sign", "red"), PenaltyUiText=Text("Forbidden waters: no city is safe here."),
        SecretIcon=picture("ANewUI", "fog", "foam"), SecretUiText=Text("Veiled waters: rich, and closely watched."),
        KingCityPoxx=x, KingCityPoxy=y, KingCityModel="KingCity_Great" if great else "KingCity_Lesser",
        KingCitySize=3 if great else 2, PenaltyArea=4 if great else 3, SecretArea=6 if great else 4,
        PenaltyWaveRange=1.0, PenaltyNoiseRange=1.0, PenaltyFoamTilling=1.0,
        SecretWaveRange=0.5, SecretNoiseRange=0.5, SecretFoamTilling=1.0,
        FirstPeaceTime=7 * DAY, WarfareTimeMAX=DAY, CyclePeaceTime=6 * DAY, CycleWarfareTimeMAX=DAY,
        effect=[(bonus(effect), 100)], reward=[(DIAMOND_PACKS[2], 4 if great else 1)])

DECREES = [
    ("Decrees of War", "Stiffen every fleet in the realm.", "crossed-swords", "wine",
     [("Call to Arms", "Damage dealt", "drum"), ("Hold the Line", "Damage resisted", "shield")]),
    ("Decrees of Plenty", "Make the realm prosper.", "cornucopia", "moss",
     [("Royal Patronage", "Research speed", "graduate-cap"), ("Open Seas", "Sailing speed", "sailboat")]),
]
for group, (name, description, icon, back, decrees) in enumerate(DECREES, 1):
    row("Kingcityeffectgroup", group, EffectGroupName=Text(name), EffectGroupDesc=Text(description),
        EffectGroupIcon=picture("SkillIcon", icon, back=back))
    for n, (decree, effect, icon) in enumerate(decrees, 1):
        row("Kingcityeffect", group * 10 + n, EffectGroupType=group, EffectIcon=picture("SkillIcon", icon, back=back),
            EffectName=Text(decree), EffectDesc=Text(f"{effect} +10% for 8 hours."), DiamondsNum=1000, Effect=bonus(effect),
            EffectValue=100, EffectTime=8 * HOURS)

for id, (name, color, count) in enumerate([("Champion's Purse", "gold", 1), ("Captain's Purse", "steel", 5),
                                           ("Sailor's Purse", "sand", 20)], 1):
    row("Kingcitygivereward", id, RewardName=Text(name), RewardDesc=Text("With the thanks of the throne."),
        RewardIcon=picture("Icon", "swap-bag", color), GiveNum=count,
        reward=[(DIAMOND_PACKS[3 - id], 2), (SPEED[3 - id], 3)])

KING, OFFICER, SERVANT = range(3)
RANKS = [(KING, "Great King", "crown", "Damage dealt", 10000), (OFFICER, "Lord Admiral", "anchor", "Sailing speed", 8000),
         (OFFICER, "Treasurer", "coins-pile", "Territory income", 8000), (OFFICER, "Astronomer", "spyglass", "Research speed", 8000),
         (SERVANT, "Jester", "jester-hat", "Research speed", -5000), (SERVANT, "Bilge Rat", "rat", "Sailing speed", -5000)]
for id, (kind, name, icon, effect, value) in enumerate(RANKS, 1):
    row("Kingcityrank", id, RankType=kind, RankName=Text(name), effect=[(bonus(effect), value)],
        RankIcon=picture("PveProfessionIcon", icon, back=["bronze", "sea", "slate"][kind], frame="shield"))
