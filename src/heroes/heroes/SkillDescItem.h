#pragma once

#include "ui/widgets/ListRows.h"
#include "views/heroes/StaffHeroOperate.h"

namespace velmora {

struct DRSlgskill;

// A line of a skill: its icon, name and what it does.
class SkillDescItem : public ListRow {
 public:
  explicit SkillDescItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

  void RefreshItem(const DRSlgskill& skill);

 private:
  StaffHeroOperateView::SkillDescTemplateView m_View;  // the elements of its copy of the pattern, bound once
};

}  // namespace velmora
