/*
 * Keeps one mesh and a limit on path points in a single application-wide state, which the
 * functions here share. GameLibInit must set a positive limit before a load can succeed, and
 * dimension and path queries fail until a mesh is loaded.
 */
#include "platform/navigation/GameLib.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Files.h"

namespace velmora {
namespace {

struct GameLibState {
  // 0 until the library is initialised.
  int32_t maxPathPoints = 0;
  std::unique_ptr<NavMesh> mesh;
};

GameLibState& State() { return AppStatic<GameLibState>(); }

bool Load(std::string_view bytes, int32_t nodePoolSize) {
  if (State().maxPathPoints == 0) return false;
  // The result replaces the mesh held before even when loading fails, so a bad file leaves none.
  State().mesh = NavMesh::Load(bytes, nodePoolSize);
  return State().mesh != nullptr;
}

}  // namespace

bool GameLibInit(int32_t maxPathPoints) {
  // A negative limit is stored as 0, which keeps the clamp in the path search valid.
  State().maxPathPoints = std::max(maxPathPoints, 0);
  return maxPathPoints > 0;
}

void GameLibDestroy() { State() = {}; }

bool GameLibLoadNavMeshFromFile(const char* path, int32_t nodePoolSize) {
  const auto bytes = ReadFile(path);
  return bytes && Load(*bytes, nodePoolSize);
}

bool GameLibLoadNavMeshFromMemory(const void* bytes, int32_t size, int32_t nodePoolSize) {
  return size > 0 && Load({static_cast<const char*>(bytes), static_cast<size_t>(size)}, nodePoolSize);
}

void GameLibFreeNavMesh() { State().mesh.reset(); }

bool GameLibGetNavMeshDimension(NavPoint* origin, NavPoint* size) {
  if (!State().mesh) return false;
  *origin = {};
  *size = State().mesh->Size();
  return true;
}

bool GameLibFindPathSimple(const NavPoint* start, const NavPoint* end, NavPoint* path, int32_t* count,
                           int32_t capacity) {
  if (!State().mesh) return false;
  // With a limit of 64, a capacity of 100 gives room for 64 points and a negative one gives none.
  const auto room = static_cast<size_t>(std::clamp(capacity, 0, State().maxPathPoints));
  *count = State().mesh->FindPath(*start, *end, {path, room});
  return *count > 0;
}

}  // namespace velmora
