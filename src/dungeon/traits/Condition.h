#pragma once

#include "dungeon/TableParams.h"

namespace velmora::pve {

class IPveEntity;

// A test that gates a trait or a behaviour group. Testing may move counters and draw random numbers.
class Condition : public RunObject, public TableParams {
 public:
  virtual void Setup(const IPveEntity& owner);
  virtual bool Check() = 0;

  void Fields(Archive& archive) override {
    PVE_VISIT(archive, m_OwnerSerialId);
    ParamFields(archive);
  }

 protected:
  int m_OwnerSerialId = 0;
};

// Stops at the first that fails.
bool CheckAll(const std::vector<Ref<Condition>>& conditions);

}  // namespace velmora::pve
