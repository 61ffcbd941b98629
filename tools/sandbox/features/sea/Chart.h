// The shape of the world. It comes from the generator and the tables that the packer uses, so it is the client's.
#pragma once

#include <cstdint>
#include <optional>

#include "messages/Common.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::sandbox {

using worldgen::Cell;

int64_t IdOf(Cell cell);
Cell CellOf(int64_t cellId);
inline Cell CellOf(const Msg::PbVector2& pos) { return {pos.X, pos.Y}; }
inline Msg::PbVector2 PosOf(Cell cell) { return Msg::PbVector2({.X = cell.x, .Y = cell.y}); }

// The steps of a king on a chessboard.
int Distance(Cell from, Cell to);
// The same number for the same cell and salt, in every run.
uint32_t Hash(Cell cell, uint32_t salt);

bool IsSea(Cell cell);
// Sea, with sea all round it and no NPC city or king city near.
bool IsOpenWater(Cell cell);
// In cells, by the client's path search. None when there is no way.
std::optional<float> RouteLength(Cell from, Cell to);

}  // namespace velmora::sandbox
