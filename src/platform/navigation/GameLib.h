// The entry points of the path-search library. It holds one mesh at a time.
#pragma once

#include <cstdint>

#include "platform/navigation/NavMesh.h"

namespace velmora {

bool GameLibInit(int32_t maxPathPoints);
void GameLibDestroy();

bool GameLibLoadNavMeshFromFile(const char* path, int32_t nodePoolSize);
bool GameLibLoadNavMeshFromMemory(const void* bytes, int32_t size, int32_t nodePoolSize);
void GameLibFreeNavMesh();
bool GameLibGetNavMeshDimension(NavPoint* origin, NavPoint* size);

bool GameLibFindPathSimple(const NavPoint* start, const NavPoint* end, NavPoint* path, int32_t* count,
                           int32_t capacity);

}  // namespace velmora
