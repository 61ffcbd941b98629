/*
 * Makes icons of gained items fly across the screen to their counters. Events put entries on a
 * waiting list, OnUpdate launches one at a time at a fixed interval, and PlayItemEffect takes an
 * icon from the pool and animates it along a curved path. Land is the single way back: it ends the
 * animation and returns the icon, whether the flight has finished or the form is being released.
 */
#include "economy/rewards/ItemGetEffectFormController.h"

#include "base/Log.h"
#include "core/services/objects/PlacementUtility.h"
#include "economy/rewards/PropEffectItem.h"
#include "engine/ui/RectTransform.h"
#include "game/HotfixMain.h"
#include "messages/Item.h"

namespace velmora {
namespace {

using Self = ItemGetEffectFormController;
using enum TargetPosType;

// A ten-draw ticket is shown off in the middle of the screen before it flies.
constexpr float kTicketShowSeconds = 1.8f;

}  // namespace

std::vector<Vector3> ItemGetEffectFormController::FlightPath(Vector2 source, Vector2 target) {
  const Vector2 way = target - source;
  // Equal points skip the normalizing, which would divide by zero; all four points then coincide.
  Vector2 direction = way == Vector2(0, 0) ? way : glm::normalize(way);
  // The flip makes level flights bend to the same side in both directions. From (0, 0) to (300, 0)
  // and back again, the bend is (0, -1) times CurveCtrl, and the inner points lie at x 100 and
  // 200.
  if (source.x < target.x) direction = -direction;
  const Vector2 bend = ItemGetEffectHelper::CurveCtrl * Vector2(direction.y, direction.x);
  return {{source, 0}, {source + way / 3.0f + bend, 0}, {source + 2.0f * way / 3.0f + bend, 0}, {target, 0}};
}

void ItemGetEffectFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The parent of the template icon is the common frame: clones are placed under it, and start and
  // target are converted to its coordinates.
  m_RootArea = m_View.PropEffectItem.Object()->Parent()->GetComponent<RectTransform>();
  m_ItemsPool = HotfixMain::HotfixObjectPool().GetOrCreateSingleSpawnObjectPool<PropEffectItem>("PropEffectItem");
}

void ItemGetEffectFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(this, &Self::OnAddEffect);
}

void ItemGetEffectFormController::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
  m_SinceLastLaunch += elapseSeconds;
  // Time also adds up while the list is empty, so after a pause the first entry starts on the next
  // update.
  if (m_SinceLastLaunch < ItemGetEffectHelper::EffectInterval || m_WaitList.empty()) return;
  ItemEffectVO entry = std::move(m_WaitList.front());
  m_WaitList.pop_front();
  // Reset to zero rather than reduced by the interval, so a long frame does not cause a burst of
  // launches.
  m_SinceLastLaunch = 0;
  PlayItemEffect(std::move(entry));
}

// Land removes the icon from m_Flying, so it gets a copy of the Ref; a reference to the last
// element would dangle. Each call shortens the list, which ends the loop.
void ItemGetEffectFormController::OnRelease() {
  while (!m_Flying.empty()) Land(Ref(m_Flying.back()));
}

void ItemGetEffectFormController::OnAddEffect(const ItemGetEffectHelper::EAAddItemGetEffect& event) {
  const auto& entries = event.Parameters.ItemEffectList;
  m_WaitList.insert(m_WaitList.end(), entries.begin(), entries.end());
}

// The entry is taken by value because a ticket changes its target type below.
void ItemGetEffectFormController::PlayItemEffect(ItemEffectVO entry) {
  const Handle<SceneObject> root = &m_RootArea->Object();
  const auto icon =
      m_ItemsPool->SpawnOr([&] { return MakeRef<PropEffectItem>(m_View.PropEffectItem.Object()->Clone(root)); });
  // Listed before the animation starts, so a release in mid-flight can still find the icon.
  m_Flying.push_back(icon);

  const bool isTicket = entry.m_ItemType == Msg::EItemType::ItTenLuckDraw;
  if (isTicket) entry.m_TargetPosType = TargetPos_LuckDraw;
  const Vector2 source =
      isTicket ? Vector2(0, 0) : Utility::UI::ScreenP2AnchoredPosition(m_RootArea, entry.m_SrcScreenPos);
  const auto rect = icon->Target->GetComponent<RectTransform>();
  icon->Target->SetParent(root, false);
  icon->Target->SetLocalScale(1);
  rect->SetAnchoredPosition(source);
  icon->Target->SetActive(true);
  icon->RefreshWith(entry);

  // The sequence belongs to the icon's object, which is what allows Land to stop it by that object
  // alone.
  const Sequence flight = Tweens::Sequence(*icon->Target);
  if (isTicket) {
    flight.AppendInterval(kTicketShowSeconds);
    icon->AddTicketEffect(entry);
  }
  flight.Append(Utility::DOAnchoredPath(rect, FlightPath(source, GetTargetAnchoredPos(entry)),
                                        ItemGetEffectHelper::EffectCostTime, PathType::CatmullRom)
                    .SetEase(Ease::Linear));
  flight.OnComplete({this, [this, icon] { Land(icon); }});
}

// Also called when a flight completes by itself. The target and the pool are checked, since either
// may be gone during a release.
void ItemGetEffectFormController::Land(const Ref<PropEffectItem>& icon) {
  std::erase(m_Flying, icon);
  if (icon->Target) Tweens::Kill(*icon->Target);
  if (m_ItemsPool) m_ItemsPool->Unspawn(icon);
}

Vector2 ItemGetEffectFormController::GetTargetAnchoredPos(const ItemEffectVO& entry) const {
  // A custom target is a screen point given by the entry, so it has no area in the table below.
  if (entry.m_TargetPosType == TargetPos_Customize) {
    return Utility::UI::ScreenP2AnchoredPosition(m_RootArea, entry.m_TargetSrceenPos);
  }
  const std::pair<TargetPosType, Handle<RectTransform>> areas[] = {
      {TargetPos_BaseResource, m_View.BaseResourceArea.Get<RectTransform>()},
      {TargetPos_DiamondAndGold, m_View.DiamondAndGoldArea.Get<RectTransform>()},
      {TargetPos_LeagueCoin, m_View.LeagueCoinArea.Get<RectTransform>()},
      {TargetPos_Exp, m_View.ExpArea.Get<RectTransform>()},
      {TargetPos_Items, m_View.ItemsArea.Get<RectTransform>()},
      {TargetPos_Head, m_View.HeadArea.Get<RectTransform>()},
      {TargetPos_LuckDraw, m_View.LuckDrawArea.Get<RectTransform>()}};
  for (const auto& [target, area] : areas) {
    if (target == entry.m_TargetPosType) return Utility::UI::SwitchToRectTransform(area, m_RootArea);
  }
  Log::Error("GetTargetAnchoredPos don't support type {0}", entry.m_TargetPosType);
  // An unknown type is logged and the icon flies to the origin of the root area, so it still lands
  // and returns to the pool.
  return {0, 0};
}

}  // namespace velmora
