#pragma once

#include <array>
#include <vector>

#include "dungeon/RunObject.h"
#include "dungeon/rules/Hooks.h"

namespace velmora::pve {

// Who answers which hook in one run, in the order of registration.
//
//   pve->hooks.Call(&IAfterDamage::AfterDamage, defender, hit);
//
// A dispatch walks the live list by index: whoever registers meanwhile is called too, and whoever leaves makes the
// next in line miss this call. Recorded runs depend on both.
class HookRegistry {
 public:
  // An attribute hook that names its attribute is not troubled with questions about the others.
  template <class Hook, class T>
  void RegistInterfaces(T& implementer, AttributeDefine only = AttributeDefine::None) {
    Add(kSlot<Hook>, implementer, static_cast<Hook*>(&implementer), only);
  }

  template <class Hook>
  void UnRegistInterfaces(const RunObject& implementer) {
    Remove(kSlot<Hook>, implementer);
  }

  template <class Hook>
  bool IsRegistered(const RunObject& implementer) const {
    return IndexOf(kSlot<Hook>, implementer) >= 0;
  }

  template <class Hook, class Visit>
  void ForEach(Visit visit) {
    const List& list = m_Lists[kSlot<Hook>];
    for (size_t i = 0; i < list.size(); ++i) visit(*static_cast<Hook*>(list[i].hook));
  }

  template <class Hook, class... Params, class... Args>
  void Call(void (Hook::*method)(Params...), Args&&... args) {
    ForEach<Hook>([&](Hook& hook) { (hook.*method)(args...); });
  }

  template <class Hook, class... Params, class... Args>
  int Sum(int (Hook::*method)(Params...), Args&&... args) {
    int sum = 0;
    ForEach<Hook>([&](Hook& hook) { sum += (hook.*method)(args...); });
    return sum;
  }

  // Whether anyone gives this answer. All are asked, even once it is settled.
  template <class Hook, class... Params, class... Args>
  bool AnyAnswers(bool answer, bool (Hook::*method)(Params...), Args&&... args) {
    bool given = false;
    ForEach<Hook>([&](Hook& hook) { given |= (hook.*method)(args...) == answer; });
    return given;
  }

  template <class Hook>
  int SumFor(int (Hook::*method)(EntityBase&, AttributeDefine), EntityBase& entity, AttributeDefine attribute) {
    const List& list = m_Lists[kSlot<Hook>];
    int sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].only != attribute && list[i].only != AttributeDefine::None) continue;
      sum += (static_cast<Hook*>(list[i].hook)->*method)(entity, attribute);
    }
    return sum;
  }

  // An implementer may leave in the middle of its own call, so those who left are kept until the run's next step.
  void ReleaseRetired() { m_Retired.clear(); }

  // The registrations of all hooks together.
  int Count() const;

 private:
  struct Entry {
    Ref<RunObject> object;
    void* hook;
    AttributeDefine only;
  };
  using List = std::vector<Entry>;

  static constexpr size_t kMaxHooks = 96;
  static size_t NextSlot();

  template <class Hook>
  static inline const size_t kSlot = NextSlot();

  int IndexOf(size_t slot, const RunObject& object) const;
  void Add(size_t slot, RunObject& object, void* hook, AttributeDefine only);
  void Remove(size_t slot, const RunObject& object);

  std::array<List, kMaxHooks> m_Lists;
  std::vector<Ref<RunObject>> m_Retired;
};

HookRegistry& HooksOf(const RunObject& object);

// A Base that answers the given hooks while it is registered.
template <class Base, class... Hook>
class Hooked : public Base, public Hook... {
 public:
  void RegistTraitInterface() override {
    Base::RegistTraitInterface();
    (HooksOf(*this).template RegistInterfaces<Hook>(*this), ...);
  }

  void UnRegistTraitInterface() override {
    Base::UnRegistTraitInterface();
    (HooksOf(*this).template UnRegistInterfaces<Hook>(*this), ...);
  }
};

}  // namespace velmora::pve
