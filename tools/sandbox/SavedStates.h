#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "sandbox/Archive.h"

namespace velmora::sandbox {

// The state that features keep, one struct of each type. It is saved under the struct's unqualified name.
class SavedStates {
 public:
  // Read from the save, or made, on first use.
  template <class T>
  T& Get() {
    Slot& slot = SlotOf(typeid(T));
    if (!slot.State) {
      auto state = std::make_shared<T>();
      slot.Describe = [&state = *state](Archive& archive) { state.Describe(archive); };
      Load(slot);
      slot.State = std::move(state);
    }
    return *static_cast<T*>(slot.State.get());
  }

  void Describe(Archive& archive);

 private:
  struct Slot {
    std::string Name;
    std::shared_ptr<void> State;
    std::function<void(Archive&)> Describe;
  };

  Slot& SlotOf(const std::type_info& type);
  void Load(Slot& slot);

  std::map<std::type_index, Slot> m_Slots;
  // As last read or written, so that state which this run never touches is not lost.
  std::map<std::string, std::string> m_Sections;
};

}  // namespace velmora::sandbox
