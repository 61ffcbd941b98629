#pragma once

#include <map>

#include "base/Trackable.h"
#include "messages/Forward.h"

namespace velmora {

struct DRResearchtree;

// Where the rest of the game asks what research has granted.
class CollegeTechMgr {
 public:
  class ICollegeTechEffect : public Trackable {
   public:
    virtual void CollegeRefresh() = 0;
  };

  struct CollegeTechAttribute {
    Msg::TechnologyAttributeType m_TechnologyAttributeType{};
    Handle<ICollegeTechEffect> m_CollegeTechEffect;
  };

  static int GetAttributeValue(Msg::TechnologyAttributeType type);
  static Ptr<const DRResearchtree> GetTechConfig(int techId);

  // Tells the listener of this research, if it has one.
  void Refresh(int collegeId) const;
  void UnlockNewCollege(int collegeId) const { Refresh(collegeId); }

  std::map<int, CollegeTechAttribute> CollegeTechUnlock;
};

}  // namespace velmora
