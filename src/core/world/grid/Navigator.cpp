/*
 * Finds paths over a navigation mesh and converts between grid cells, world positions and mesh
 * points. GameLibrary is a thin layer over the GameLib functions; Navigator adds loading, checks
 * and conversions. Init must come first, and searches fail until loadComplete is set. The public
 * FindPath overloads lead to FindPathInternal, which leaves its nodes in one shared
 * NavigatorState. The node getters read that state, so a later search replaces the path they
 * return.
 */
#include "core/world/grid/Navigator.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Scope.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/assets/TextAsset.h"
#include "platform/navigation/GameLib.h"

namespace velmora {
namespace {

struct NavigatorState {
  Vector2 worldSize;
  float cellSize = 1;
  NavPoint navOrigin;
  NavPoint navSize;
  // Set only once the mesh is loaded and its dimensions are known; Destroy clears it.
  bool loadComplete = false;
  Scope loading;

  std::array<NavPoint, GameLibrary::NavMaxPathNode> pathNodesInNav;
  // Only this many leading entries of pathNodesInNav belong to the current path; the rest may be
  // left from earlier searches.
  int pathNodeCount = 0;
};

NavigatorState& State() { return AppStatic<NavigatorState>(); }

std::string Describe(NavPoint point) { return Format("({0:F1}, {1:F1}, {2:F1})", point.x, point.y, point.z); }

bool CheckPathIndex(int index) {
  if (index >= 0 && index < State().pathNodeCount) return true;
  Log::Error("Invalid path node index {0}, path node count is {1}", index, State().pathNodeCount);
  return false;
}

}  // namespace

bool GameLibrary::Init() { return GameLibInit(NavMaxPathNode); }

void GameLibrary::Destroy() { GameLibDestroy(); }

bool GameLibrary::LoadNavMeshFromFile(const char* path) {
  return GameLibLoadNavMeshFromFile(path, NavQueryMaxPoolNode);
}

bool GameLibrary::LoadNavMeshFromMemory(std::string_view bytes) {
  return GameLibLoadNavMeshFromMemory(bytes.data(), static_cast<int32_t>(bytes.size()), NavQueryMaxPoolNode);
}

void GameLibrary::FreeNavMesh() { GameLibFreeNavMesh(); }

bool GameLibrary::GetNavMeshDimension(NavPoint& origin, NavPoint& size) {
  return GameLibGetNavMeshDimension(&origin, &size);
}

int GameLibrary::FindPath(NavPoint startPos, NavPoint endPos, std::span<NavPoint> path) {
  int32_t count = 0;
  // A failed search gives 0, whatever the library wrote to count. The span's size is passed as the
  // limit on nodes.
  return GameLibFindPathSimple(&startPos, &endPos, path.data(), &count, static_cast<int32_t>(path.size())) ? count : 0;
}

bool Navigator::Init(Vector2 worldSize, float cellSize, bool isEditor) {
  if (!GameLibrary::Init()) return false;
  NavigatorState& state = State();
  if (isEditor) {
    if (!GameLibrary::LoadNavMeshFromFile(NavMeshPath)) return false;
    if (!GameLibrary::GetNavMeshDimension(state.navOrigin, state.navSize)) return false;
    state.loadComplete = true;
  } else {
    // Outside the editor the mesh arrives through a callback, so Init can return true before paths
    // can be found. IsLoadComplete tells when they can.
    GameCore::Resource().Load<TextAsset>(
        NavMeshPath, {&state.loading, [](const Ref<TextAsset>& asset) { OnResLoadComplete(asset->Text()); }});
  }
  state.worldSize = worldSize;
  state.cellSize = cellSize;
  state.pathNodeCount = 0;
  return true;
}

void Navigator::OnResLoadComplete(std::string_view bytes) {
  NavigatorState& state = State();
  // Each failure is only logged and leaves loadComplete unset, so later searches are refused.
  if (bytes.empty()) {
    Log::Error("Load {0} failed!", NavMeshPath);
  } else if (!GameLibrary::LoadNavMeshFromMemory(bytes)) {
    Log::Error("LoadNavMeshFromMemory failed!");
  } else if (!GameLibrary::GetNavMeshDimension(state.navOrigin, state.navSize)) {
    Log::Error("GetNavMeshDimension failed!");
  } else {
    state.loadComplete = true;
  }
}

void Navigator::Destroy() {
  GameLibrary::Destroy();
  State().loading.End();
  State().loadComplete = false;
}

bool Navigator::IsLoadComplete() { return State().loadComplete; }

NavPoint Navigator::GridPosToNav(Vector2Int cell) {
  return {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
}

Vector3 Navigator::GridPosToWorld(Vector2Int cell) {
  // Gives the centre of the cell, with the world centred on the origin. For a world 100 wide and
  // cells of 2, cell 10 lies at 10.5 * 2 - 50 = -29.
  const Vector2 ground = (Vector2(cell) + 0.5f) * State().cellSize - State().worldSize * 0.5f;
  return {ground.x, 0, ground.y};
}

Vector2Int Navigator::WorldPosToGrid(const Vector3& position) {
  const Vector2 cell = (State().worldSize * 0.5f + Vector2(position.x, position.z)) / State().cellSize;
  return {ToInt(cell.x), ToInt(cell.y)};
}

// GridPosToNav puts cells on whole mesh coordinates, so half a unit is added before the conversion
// back to a cell.
Vector2Int Navigator::NavPosToGrid(NavPoint point) { return {ToInt(point.x + 0.5f), ToInt(point.z + 0.5f)}; }

bool Navigator::FindPath(const Vector3& start, const Vector3& end, bool mustArriveEnd) {
  return FindPath(WorldPosToGrid(start), WorldPosToGrid(end), mustArriveEnd);
}

bool Navigator::FindPath(Vector2Int start, Vector2Int end, bool mustArriveEnd) {
  return FindPathInternal(GridPosToNav(start), GridPosToNav(end), mustArriveEnd);
}

bool Navigator::FindPath(Vector2Int start, Vector2Int end, std::vector<Vector3>& path, bool mustArriveEnd) {
  // On failure the caller's path keeps its old contents; it is cleared only after a successful
  // search.
  if (!FindPath(start, end, mustArriveEnd)) return false;
  path.clear();
  for (int i = 0; i < PathNodeCount(); ++i) path.push_back(GetPathNodeInWorld(i));
  return true;
}

bool Navigator::FindPath(Vector2Int start, Vector2Int end, float& totalLength, std::vector<Vector2Int>* path,
                         bool mustArriveEnd) {
  totalLength = 0;
  if (!FindPath(start, end, mustArriveEnd)) return false;
  if (path) path->clear();
  for (int i = 0; i < PathNodeCount(); ++i) {
    if (path) path->push_back(GetPathNodeInGrid(i));
    // Length is summed between the centres of the nodes' cells, in world units, not between the
    // raw mesh points. It is computed even when path is null.
    if (i > 0) totalLength += glm::distance(GetPathNodeInWorld(i - 1), GetPathNodeInWorld(i));
  }
  return true;
}

bool Navigator::FindPathInternal(NavPoint start, NavPoint end, bool mustArriveEnd) {
  NavigatorState& state = State();
  if (!state.loadComplete) {
    Log::Error("NavMesh has not load complete, can not FindPath!");
    return false;
  }
  // Reset before the search, so that a search which fails from here on leaves no path behind. The
  // refusal above returns earlier and keeps the previous one.
  state.pathNodeCount = 0;
  const int count = GameLibrary::FindPath(start, end, state.pathNodesInNav);
  // A usable path needs at least two nodes.
  if (count < 2) {
    Log::Warning("Find path from {0} to {1} failed!", Describe(start), Describe(end));
    return false;
  }
  const NavPoint last = state.pathNodesInNav[count - 1];
  // The path may stop short of the goal. Its last node is compared with the goal on the ground
  // plane, ignoring height, and the limit is a squared distance, which avoids a square root.
  // Without mustArriveEnd the shorter path is accepted.
  if (mustArriveEnd && SqrLength(Vector2(last.x - end.x, last.z - end.z)) > FindPathSqrErrorDist) {
    Log::Warning("Find path from {0} to {1} can not arrive!", Describe(start), Describe(end));
    return false;
  }
  // The count is published only after all checks, which is what makes the nodes readable through
  // CheckPathIndex.
  state.pathNodeCount = count;
  return true;
}

int Navigator::PathNodeCount() { return State().pathNodeCount; }

Vector3 Navigator::GetPathNodeInWorld(int index) {
  // A bad index is logged and gives the zero vector, which is also a valid position, so callers
  // should stay below PathNodeCount.
  return CheckPathIndex(index) ? GridPosToWorld(GetPathNodeInGrid(index)) : Vector3(0);
}

Vector2Int Navigator::GetPathNodeInGrid(int index) {
  return CheckPathIndex(index) ? NavPosToGrid(State().pathNodesInNav[index]) : Vector2Int(0);
}

}  // namespace velmora
