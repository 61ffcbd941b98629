#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "platform/navigation/NavMesh.h"

namespace velmora {

// The binding to the path-search library.
struct GameLibrary {
  static constexpr int NavMaxPathNode = 1024;
  static constexpr int NavQueryMaxPoolNode = 4096;

  static bool Init();
  static void Destroy();
  static bool LoadNavMeshFromFile(const char* path);
  static bool LoadNavMeshFromMemory(std::string_view bytes);
  static void FreeNavMesh();
  static bool GetNavMeshDimension(NavPoint& origin, NavPoint& size);
  // The number of points written into `path`; 0 when the search fails.
  static int FindPath(NavPoint startPos, NavPoint endPos, std::span<NavPoint> path);
};

// Routes across the sea, through cell centres. It keeps the last route until the next search.
class Navigator {
 public:
  static constexpr const char* NavMeshPath = "Assets/Res/WorldData/nav.bytes";
  // How far a route may end from its goal when it must arrive.
  static constexpr float FindPathErrorDist = 0.1f;
  static constexpr float FindPathSqrErrorDist = 0.01f;

  // With `isEditor` the mesh is read straight from its file; otherwise it is requested as an asset.
  static bool Init(Vector2 worldSize, float cellSize, bool isEditor);
  static void Destroy();
  static bool IsLoadComplete();

  static NavPoint GridPosToNav(Vector2Int cell);
  static Vector3 GridPosToWorld(Vector2Int cell);
  static Vector2Int WorldPosToGrid(const Vector3& position);
  static Vector2Int NavPosToGrid(NavPoint point);

  // A failed search leaves the caller's list as it was.
  static bool FindPath(const Vector3& start, const Vector3& end, bool mustArriveEnd);
  static bool FindPath(Vector2Int start, Vector2Int end, bool mustArriveEnd);
  static bool FindPath(Vector2Int start, Vector2Int end, std::vector<Vector3>& path, bool mustArriveEnd);
  // `path` may be null.
  static bool FindPath(Vector2Int start, Vector2Int end, float& totalLength, std::vector<Vector2Int>* path,
                       bool mustArriveEnd);

  static int PathNodeCount();
  static Vector3 GetPathNodeInWorld(int index);
  static Vector2Int GetPathNodeInGrid(int index);

 private:
  static void OnResLoadComplete(std::string_view bytes);
  static bool FindPathInternal(NavPoint start, NavPoint end, bool mustArriveEnd);
};

}  // namespace velmora
