"""Ship parts and the smithy."""

from attributes import bonus
from items import MATERIALS, PART_CHIP, WHETSTONE
from output import *

# By EAdmiralPart: name, icon, base bonus.
SLOTS = [("Deck", "wooden-crate", "Damage resisted"), ("Cannon", "cannon", "Artillery attack bonus"),
         ("Ram", "ram", "Swordsman attack bonus"), ("Rigging", "rope-coil", "Sailing speed"),
         ("Anchor", "anchor", "Flagship defence"), ("Figurehead", "mermaid", "Damage dealt")]
# Name, colour, admiral level.
TIERS = [("Harbour", "sand", 1), ("Merchant", "steel", 10), ("Admiralty", "gold", 20)]
STRENGTHENING_STEPS = 10

refunds = [loot(item(WHETSTONE, step)) for step in range(1, STRENGTHENING_STEPS + 1)]


def add_strengthening(part, tier):
    # The chance is in thousandths.
    row("Intensivedata", part, intensiveData=[
        (2 * tier * step, 1000 - 60 * (step - 1), GOLD, 200 * tier * step, WHETSTONE, step, refund)
        for step, refund in enumerate(refunds, 1)])


for slot, (slot_name, icon, effect) in enumerate(SLOTS, 1):
    row("Partsposition", slot, Name=Text(slot_name), Icon=picture("SlgPartsownIcon", icon, "slate"))
    for tier, (tier_name, color, level) in enumerate(TIERS, 1):
        part = row("Partsown", slot * 100 + tier, AccessoryType=slot, Name=Text(f"{tier_name} {slot_name}"),
                   Icon=picture("SlgPartsownIcon", icon, color), CostType=GOLD, CostNum=500 * tier**2, Level=level,
                   OwnAttributesType=bonus(effect), OwnAttributesData=20 * tier, MaterialNum=2 + 2 * tier, Status=1)
        add_strengthening(part, tier)

# A prize that the smithy cannot make.
row("Partsappointattribute", 1, Grade=5, Star=5, AttributesNum=2,
    attributesGroup=[(bonus("Damage dealt"), 30), (bonus("Plunder"), 50)])
THUNDERER = row("Partsown", 209, AccessoryType=2, Name=Text("The Thunderer"), Icon=picture("SlgPartsownIcon", "cannon", "red"),
                Level=5, OwnAttributesType=bonus("Artillery attack bonus"), OwnAttributesData=70, PartsAttributes=1)
add_strengthening(THUNDERER, 4)

for id, (material, lesser) in enumerate(zip(MATERIALS, [PART_CHIP, *MATERIALS]), 1):
    # Better material shifts the odds toward more attributes and more stars.
    chances = [0] * (id - 1) + [60, 30, 10]
    row("Partsmaterialbuild", id, MaterialId=material, AttributeNumChance=chances, StarChance=chances)
    row("Materialsynthesis", id, TargetMaterial=material, RawMaterial=lesser, MaterialNum=4, CostType=GOLD, CostNum=100 * id)

for stars in range(9):
    row("Partsdecompose", stars, StarLevel=stars, MaterialChip=2 + stars,
        Material=[max(stars - 2 * grade, 0) for grade in range(len(MATERIALS))])
