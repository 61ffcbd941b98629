// A hand-out: props are shown on their panel, other bag items fly from the giver to the hero as small icons.
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableConst.h"
#include "data/rows/DRConstant.h"
#include "engine/assets/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveDistributeItem.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {
namespace {

using namespace pve;

// Distance per second: an icon 30 units from the hero flies for 30 / 15 = 2 s.
constexpr float kFlightSpeed = 15;
constexpr float kFlightSpacing = 0.3f;

bool Flies(EntityType type) {
  return type != EntityType::Prop && type != EntityType::Scroll && type != EntityType::Missile;
}

}  // namespace

// Fills the panel at once, then loads the fly prefab and one sprite per flying item in a single
// request. The icons are built only when that load comes back.
void PveBattleFormController::DistributeItem(const DistributeItemClientEventParam& param) {
  m_PveDistributeItem->SetDistributeItemInfo(param.itemInfos);
  // The prefab must stay first: the callback takes it from the front of the results and reads
  // sprites from index 1 on.
  std::vector<LoadAssetsInputInfo> inputs{{EntityClientHelper::GetEntityFlyPrefabPath(), AssetType::Of<Prefab>()}};
  for (const auto& item : param.itemInfos) {
    if (!Flies(EntityHelper::GetEntityType(item.itemTableId))) continue;
    inputs.emplace_back(EntityClientHelper::GetEntityIconPath(item.itemTableId), AssetType::Of<Sprite>(),
                        UserData(item.itemTableId));
  }
  // With the prefab alone in the list, no item flies and nothing needs loading.
  if (inputs.size() == 1) return;
  // Copied out because param is only a reference and the load may end after this call has
  // returned.
  const auto from = param.entityPosition;
  const auto type = param.distributeItemType;
  const size_t itemCount = param.itemInfos.size();
  GameCore::Resource().LoadAssets(inputs, {&WhileOpen(), [=, this](const std::vector<LoadAssetsOutputInfo>& loaded) {
                                             const auto view = loaded.front().asset.As<Prefab>();
                                             if (!view) return;
                                             const bool collecting = m_Tutorial->CollectsLoot();
                                             std::vector<Flight> fresh;
                                             // While the tutorial collects loot, flights pile up
                                             // in m_TweenList over several hand-outs, so a later
                                             // one can complete the set. Otherwise the list lives
                                             // for this hand-out only.
                                             std::vector<Flight>& flights = collecting ? m_TweenList : fresh;
                                             for (size_t index = 1; index < loaded.size(); ++index) {
                                               const int tableId = loaded[index].userData.Get<int>();
                                               const auto icon = entityFlyInPvePool->SpawnOr([&] {
                                                 return MakeRef<EntityFlyInPve>(view->Instantiate(m_DistributeRoot));
                                               });
                                               icon->TableId = tableId;
                                               m_Tutorial->OnHandedOut(tableId);
                                               icon->Target->SetActive(false);
                                               icon->SetIcon(Utility::ToSprite(loaded[index].asset));
                                               AttachEntityCardToPosition(from, icon->Target);
                                               AttachEntityCardToDistributePosition(icon->Target);
                                               if (type != DistributeItemType::ItemAddToBag) {
                                                 // It would never fly, so it goes back at once.
                                                 entityFlyInPvePool->Unspawn(icon);
                                                 continue;
                                               }
                                               const Vector3 hero = m_Hero->Position();
                                               // Measured after the icon has been placed, so the
                                               // time fits the distance it really has to cover.
                                               const float seconds =
                                                   glm::length(hero - icon->Target->Position()) / kFlightSpeed;
                                               const Sequence flight = Tweens::Sequence(*icon->Target);
                                               // Held back until StartFlights has seen the whole
                                               // list and given each flight its delay.
                                               flight.Pause();
                                               flight.Append(icon->FadeIn());
                                               flight.Append(Tweens::Move(icon->Target, hero, seconds));
                                               flight.Append(icon->FadeOut());
                                               // The callback holds the icon by Ref until the
                                               // flight ends. The tutorial hears of the arrival
                                               // before the icon goes back to the pool, where it
                                               // may be given another TableId.
                                               flight.AppendCallback({this, [this, icon] {
                                                                        m_Tutorial->OnLootArrived(icon->TableId);
                                                                        entityFlyInPvePool->Unspawn(icon);
                                                                      }});
                                               flights.push_back({flight, icon});
                                             }
                                             // itemCount covers the whole hand-out, including
                                             // items that Flies turned down.
                                             StartFlights(flights, itemCount);
                                           }});
}

// Only when every item has its flight; each starts 0.3 s after the one before, and none runs twice. Icons that will
// not fly go back to the pool, or they would pile up over a long dungeon.
void PveBattleFormController::StartFlights(std::vector<Flight>& flights, size_t itemCount) {
  // With 3 items and 2 flights nothing starts: the waiting flights are killed and their icons
  // returned.
  if (flights.size() < itemCount) {
    for (auto& flight : flights) {
      if (flight.started) continue;
      flight.sequence.Kill();
      entityFlyInPvePool->Unspawn(flight.icon);
      // A dropped flight stays in the list, and m_TweenList may come here again. The mark keeps it
      // from being killed and its icon from being returned a second time.
      flight.started = true;
    }
    return;
  }
  for (size_t index = 0; index < flights.size(); ++index) {
    // Tests and marks in one step, so a flight from an earlier call is passed over.
    if (std::exchange(flights[index].started, true)) continue;
    // The delay counts the position in the whole list, started flights included: with two already
    // under way, the next two wait 0.6 s and 0.9 s.
    flights[index].sequence.SetDelay(static_cast<float>(index) * kFlightSpacing).Play();
  }
}

}  // namespace velmora
