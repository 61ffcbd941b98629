/*
 * Creates, finds and destroys state machines by owner class and name. The key holds the class and
 * not the owner object, so two owners of one class need different names. Machines are stored as
 * FsmBase, and the typed GetFsm turns them back into the machine of their owner class.
 */
#pragma once

#include "core/framework/Fsm.h"
#include "core/framework/GameModuleManager.h"

namespace velmora {

// Owns the state machines, one for each owner class and name, and updates them.
class FsmManager : public ClientCoreModule {
 public:
  int Priority() const override { return 60; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int Count() const { return static_cast<int>(m_Fsms.size()); }
  const std::vector<Ref<FsmBase>>& GetAllFsms() const { return m_Fsms; }

  // The owner must outlive the machine.
  template <class Owner>
  Ref<Fsm<Owner>> CreateFsm(Owner& owner, const typename Fsm<Owner>::States& states, std::string name = "") {
    // With the default empty name, a second machine for the same owner class throws here.
    if (const Ref<FsmBase> known = GetFsm(typeid(Owner), name)) {
      throw ClientCoreException(Format("Already exist FSM '{0}'.", known->FullName()));
    }
    // OnInit of the states runs in here, before the machine is in the list, so GetFsm does not
    // find it yet and an exception leaves the list unchanged. The machine is not started; that is
    // up to the caller.
    const auto fsm = MakeRef<Fsm<Owner>>(std::move(name), owner, states);
    m_Fsms.push_back(fsm);
    return fsm;
  }

  Ref<FsmBase> GetFsm(const std::type_info& ownerType, std::string_view name = "") const;
  template <class Owner>
  Ref<Fsm<Owner>> GetFsm(std::string_view name = "") const {
    return GetFsm(typeid(Owner), name).template As<Fsm<Owner>>();
  }
  template <class Owner>
  bool HasFsm(std::string_view name = "") const {
    return static_cast<bool>(GetFsm(typeid(Owner), name));
  }

  // True when there was such a machine.
  bool DestroyFsm(Ref<FsmBase> fsm);
  template <class Owner>
  bool DestroyFsm(std::string_view name = "") {
    // Looked up first, because the other overload throws for an empty Ref.
    return HasFsm<Owner>(name) && DestroyFsm(GetFsm(typeid(Owner), name));
  }

 private:
  std::vector<Ref<FsmBase>> m_Fsms;
};

class FsmComponent : public ModuleComponent<FsmManager> {};

}  // namespace velmora
