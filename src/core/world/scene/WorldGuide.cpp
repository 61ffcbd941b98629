// The part of the world scene that stages the tutorial.
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/World.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldView.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"

namespace velmora {
namespace {

// The same for the attack and the way home, however far apart the two ends are.
constexpr float kFleetSeconds = 4;
// The cells next to the city stay free.
constexpr std::array kRings{2, 3};

const ClientCoreUserModel& User() { return *CLientCoreModelManager::Get<ClientCoreUserModel>(); }

Ptr<WorldTile> TileOf(int64_t cellId) { return CLientCoreModelManager::Get<Model::World>()->GetTile(cellId); }

// One number finds the tile and names the object on it. This works for guide monsters and
// resources because they get their cell's id as AoiId.
void Remove(int64_t cellId) {
  if (const auto tile = TileOf(cellId)) tile->RemoveObj(cellId);
}

// Keeps an id from being listed twice, for example when the city is added again before
// ClearAllGuideResource has run.
void Remember(std::vector<int64_t>& ids, int64_t id) {
  if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

bool ReportIfNoRoom(Vector2Int cell) {
  if (cell == World::InvalidPos) Log::Error("can't find empty cell around usercity");
  return cell == World::InvalidPos;
}

}  // namespace

void World::EnterGuideWolde(const std::vector<int>& monsterIds) {
  m_IsGuideWolde = true;
  AddGuideUserCity();
  // Goes backwards so that the first monster listed is added last and ends up at the back of
  // m_MonsterObjects, where GetMonsterPos and RemoveMonster look. With {11, 12}, 12 is placed
  // first; the tutorial then targets 11, and 12 once 11 is removed.
  for (auto id = monsterIds.rbegin(); id != monsterIds.rend(); ++id) AddGuideMonster(*id);
  m_Camera.SetLookAtCell(User().Pos, false);
}

void World::AddGuideUserCity() {
  const auto tile = CLientCoreModelManager::Get<Model::World>()->GetTile(User().Pos);
  if (!tile) return;
  tile->AddPlayerCity({.AoiId = User().ObjId(), .CityLevel = 1, .OwnerId = User().UserId});
  Remember(m_DicGuideObjects, User().ObjId());
}

Vector2Int World::AddGuideMonster(int monsterId) {
  // Stored even when nothing gets placed, since GetMonsterPos falls back on it.
  m_LastGuidePos = GetEmptyCellPosAroundUserCity();
  if (monsterId < 1) {
    Log::Error("monsterId <= 0");
  } else if (!ReportIfNoRoom(m_LastGuidePos)) {
    const int64_t id = WorldGrid::PosToCellId(m_LastGuidePos);
    // The tile needs no null check: IsFreeForGuide accepts a cell only if it has one.
    TileOf(id)->AddMonster({.AoiId = id, .TableId = monsterId});
    m_MonsterObjects.push_back(id);
  }
  return m_LastGuidePos;
}

void World::AddGuideMonsterAndFocus(int monsterId) {
  if (const Vector2Int cell = AddGuideMonster(monsterId); cell.x >= 0) m_Camera.SetLookAtCell(cell, true);
}

Vector2Int World::AddGuideResource() {
  m_LastGuidePos = GetEmptyCellPosAroundUserCity();
  if (ReportIfNoRoom(m_LastGuidePos)) return m_LastGuidePos;
  if (const auto row = TableMgr::GetDataRow<DRConstant>(TableConst::GuideResourcePoint)) {
    const int64_t id = WorldGrid::PosToCellId(m_LastGuidePos);
    // Without the constant's row no resource is placed, yet the chosen cell is still returned.
    TileOf(id)->AddResource({.AoiId = id, .TableId = ToInt(row->Constant)});
    Remember(m_DicGuideObjects, id);
  }
  return m_LastGuidePos;
}

void World::RemoveMonster() {
  if (m_MonsterObjects.empty()) return;
  Remove(m_MonsterObjects.back());
  m_MonsterObjects.pop_back();
}

Vector2Int World::GetMonsterPos() const {
  // The monster's id is its cell's id, so its place can be worked out without asking the tile.
  // With no monster left, this is the cell last picked for a monster or a resource.
  return m_MonsterObjects.empty() ? m_LastGuidePos : WorldGrid::CellIdToPos(m_MonsterObjects.back());
}

void World::LookAtMonster() { m_Camera.SetLookAtCell(GetMonsterPos(), true); }

void World::OpenGuideAttackUI() {
  LookAtMonster();
  WorldEvents::EAOpenGuideAttackUI::Fire();
}

void World::MoveFleetToTarget(bool isAttack, Action callback) {
  const Vector3 city = WorldGrid::GridToWorld(User().Pos);
  // An attack sets out from the city; the way home starts wherever the fleet is now.
  const Vector3 start = isAttack ? city : m_View->GuideFleetPosition();
  const Vector3 end = isAttack ? WorldGrid::GridToWorld(GetMonsterPos()) : city;
  m_View->MoveFleetToTarget(start, end, kFleetSeconds, std::move(callback), !isAttack);
}

void World::ClearAllGuideResource() {
  // Each list is emptied before its objects are removed, and the flag is cleared before the event
  // fires, so a second call removes nothing and announces nothing.
  for (const int64_t id : std::exchange(m_DicGuideObjects, {})) Remove(id);
  for (const int64_t id : std::exchange(m_MonsterObjects, {})) Remove(id);
  if (std::exchange(m_IsGuideWolde, false)) EALeaveGuideWorld::Fire();
}

bool World::IsFreeForGuide(Vector2Int cell) const {
  // The bounds check comes first, so land and tile are looked up only for a cell that passed it.
  if (!WorldGrid::CheckGridPos(cell) || m_Data.IsLand(cell.x, cell.y)) return false;
  const int64_t id = WorldGrid::PosToCellId(cell);
  const auto tile = TileOf(id);
  return tile && !tile->Objs().contains(id);
}

Vector2Int World::GetEmptyCellPosAroundUserCity() const {
  // Tries the 16 cells of ring 2 before the 24 of ring 3, each from straight above the city (+y)
  // and clockwise, so the nearer ring fills up first.
  for (const int ring : kRings) {
    for (const Vector2Int& offset : GetEdgeOffsetList({0, ring}, ring, {1, 0})) {
      if (IsFreeForGuide(User().Pos + offset)) return User().Pos + offset;
    }
  }
  return InvalidPos;
}

// Walks round the square ring whose cells lie edgeSize away from the centre, beginning with
// startPoint, which must lie on that ring. From {0, 2} with size 2 and step {1, 0} it goes through
// {2, 2}, {2, -2}, {-2, -2} and {-2, 2}, and stops before {0, 2} with 16 offsets.
std::vector<Vector2Int> World::GetEdgeOffsetList(Vector2Int startPoint, int edgeSize, Vector2Int stepDir) {
  // This reading of the step holds for a start on the +y or +x edge.
  const bool isClockwise = stepDir.x > 0 || stepDir.y < 0;
  std::vector<Vector2Int> offsets{startPoint};
  // A ring has 8 * edgeSize cells; the cap ends the walk even if it never meets startPoint again.
  for (Vector2Int point = startPoint + stepDir; point != startPoint && std::ssize(offsets) < 8 * edgeSize;
       point += stepDir) {
    offsets.push_back(point);
    if (glm::abs(point) != Vector2Int(edgeSize)) continue;
    const Vector2Int inward = -glm::sign(point);
    // At corner {2, 2} inward is {-1, -1}: clockwise turns to {0, -1}, the other way to {-1, 0}.
    stepDir = (inward.x == inward.y) == isClockwise ? Vector2Int(0, inward.y) : Vector2Int(inward.x, 0);
  }
  return offsets;
}

}  // namespace velmora
