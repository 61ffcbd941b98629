/*
 * Answers from the attribute model and the research table, and passes a refresh on to the listener
 * entered for a research.
 */
#include "models/research/CollegeTechMgr.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchtree.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTechAttributeModel.h"

namespace velmora {

int CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType type) {
  return ModelManager::Get<CollegeTechAttributeModel>().GetAttributeValue(type);
}

// Null for an unknown id, once that is logged, so callers have to check.
Ptr<const DRResearchtree> CollegeTechMgr::GetTechConfig(int techId) {
  const auto row = TableMgr::FindDataRow<DRResearchtree>(techId);
  if (!row) Log::Error("can't find researchtree id {0}", techId);
  return row;
}

void CollegeTechMgr::Refresh(int collegeId) const {
  // An id without an entry yields a default one, whose handle is empty, and nothing is called.
  if (const auto listener = ValueOr(CollegeTechUnlock, collegeId).m_CollegeTechEffect) listener->CollegeRefresh();
}

}  // namespace velmora
