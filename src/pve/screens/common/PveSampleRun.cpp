/*
 * Builds a ready dungeon run on its first use and hands out the run, its hero and a few things in
 * it. The constructor picks a crew from the hero table, starts the battle, fills the bags and then
 * puts two entities on the board. The order matters: the hero's bags are filled only after
 * StartBattle has succeeded, and the accessors rely on what the constructor left behind.
 */
#include "pve/screens/common/PveSampleRun.h"

#include <string>
#include <vector>

#include "base/AppStatic.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/run/CoreEvents.h"
#include "dungeon/run/IPveClient.h"
#include "dungeon/run/Pve.h"

namespace velmora {
namespace {

constexpr int kLabyrinth = 1033000;
constexpr int kSeed = 11;
constexpr int kSuitPiece = 1070001;
constexpr int kSocketedBlade = 1070363;
constexpr int kSecondSuitPiece = 1070004;
constexpr int kRune = 1080201;
constexpr int kRunes = 3;
constexpr int kStew = 1080331;
constexpr int kFireScroll = 1090101;
constexpr int kScrolls = 2;
constexpr int kPurse = 60;
// Floating wreckage that the crew may search in one of three places.
constexpr int kFlotsam = 1140135;
// An altar that takes an item for others.
constexpr int kAltar = 1140117;

// A client that takes the run's events and lets them go.
class QuietClient final : public pve::IPveClient {
  void InitBattleEvent() override {}
  void UpdateEvent() override {}
  void FireEvent(pve::BaseEvent) override {}
  void FireEventNow(const pve::BaseEvent&) override {}
  void RestorePveClient(pve::Pve&) override {}
  void Record(std::string) override {}
};

struct SampleRun {
  // Declared before the run, so that it is constructed first and destroyed last; the run is given
  // it in Init.
  QuietClient client;
  Ref<pve::Pve> run;
  int flotsam = 0;
  int altar = 0;

  SampleRun() {
    pve::PveInitParam param{.instanceZoneId = kLabyrinth};
    // Each hero of the crew at the stars it comes with.
    int* const stars[] = {&param.captainStar, &param.firstMateStar, &param.secondMateStar};
    for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
      // Three heroes make a crew, and the size is also the index into the stars: at size 0 the
      // captain's is written, at 2 the second mate's. Stopping at 3 keeps that index in range.
      if (param.heroIds.size() == 3) break;
      *stars[param.heroIds.size()] = hero.Starid;
      param.heroIds.push_back(hero.EntityId);
      param.blood += hero.Blood;
      param.attack += hero.Achieve;
      param.intelligence += hero.Intel;
    }
    run = MakeRef<pve::Pve>();
    run->Init(client, kSeed, 0);
    if (!run->StartBattle(param)) return;
    pve::HeroEntity& hero = *run->GetHero();
    if (const auto piece = hero.AddNewItemToItemBagByTableId(kSuitPiece, 1)) {
      hero.AddItemToEquipmentBagBySerialId(piece->serialId);
    }
    for (const auto& [item, count] :
         std::vector<std::pair<int, int>>{{kSocketedBlade, 1}, {kSecondSuitPiece, 1}, {kRune, kRunes}, {kStew, 1}}) {
      const auto added = hero.AddItemToItemBagByTableId(item, count);
      // The blade carries a rune already, so that the bench shows what a socketed rune gives.
      if (auto* blade = dynamic_cast<pve::EquipmentBase*>(added.Get()); blade && item == kSocketedBlade) {
        // This writes a table id straight into the first socket, so the bag's own stack of three
        // runes is not drawn on.
        if (!blade->inlayItems.empty()) blade->inlayItems.front() = kRune;
      }
    }
    hero.AddItemToScrollBag(kFireScroll, pve::DistributeItemType::ItemAddToBag, kScrolls);
    hero.SetAttribute(pve::AttributeDefine::AncientCoins, kPurse);
    for (const int entity : {kFlotsam, kAltar}) {
      run->FireEventNow(pve::AddEntityEvent{{pve::EntitySetupParam(*run, entity)}, pve::AddEntityPosition::Back});
    }
    // The serial ids can be read only once the entities are on the board, so the scan follows the
    // events. An entity that found no room leaves its id at 0.
    for (const auto& entity : run->pveData->entitiesInBattle) {
      if (entity->tableId == kFlotsam) flotsam = entity->serialId;
      if (entity->tableId == kAltar) altar = entity->serialId;
    }
  }
};

}  // namespace

pve::Pve& PveSampleRun::Run() { return *AppStatic<SampleRun>().run; }

pve::HeroEntity& PveSampleRun::Hero() { return *Run().GetHero(); }

Ref<pve::EntityBase> PveSampleRun::Flotsam() { return Run().GetEntity(AppStatic<SampleRun>().flotsam); }

Ref<pve::EntityBase> PveSampleRun::Altar() { return Run().GetEntity(AppStatic<SampleRun>().altar); }

pve::ItemBase& PveSampleRun::Scroll() { return *Hero().GetScrollBagItems().front(); }

}  // namespace velmora
