#pragma once

#include "ui/widgets/ListRows.h"

namespace velmora {

struct DRSlgskill;

// A line of a skill: its icon, name and what it does.
class SkillDescItem : public ListRow {
 public:
  explicit SkillDescItem(ListCell& cell) : ListRow(cell) {}

  void RefreshItem(const DRSlgskill& skill);
};

}  // namespace velmora
