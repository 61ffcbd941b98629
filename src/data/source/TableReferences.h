#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/source/TableSources.h"

namespace velmora {

// Knows what exists outside the tables. A kind of reference without a function is not checked.
struct ReferenceTargets {
  std::function<bool(std::string_view key)> HasText = {};
  std::function<bool(std::string_view folder, std::string_view name)> HasPicture = {};
  std::function<bool(std::string_view registry, std::string_view name)> HasClass = {};
};

// Every cell that names something which is not there.
std::vector<TableProblem> FindDanglingReferences(const TableSources& sources, const ReferenceTargets& targets);

}  // namespace velmora
