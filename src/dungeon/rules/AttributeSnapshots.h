#pragma once

#include <array>
#include <optional>
#include <vector>

#include "dungeon/effects/AttributeChange.h"

namespace velmora::pve {

class Pve;
class SinglePve;

// Almost anything can change the numbers on any card, so nothing reports its own effect. The run notes the shown
// attributes of everyone in battle before an operation and after it, and tells the client the difference.
//
// The pair does not nest: an inner "before" replaces the outer one.
class AttributeSnapshots {
 public:
  explicit AttributeSnapshots(Pve& pve) : m_Pve(pve) {}

  void BuildAttributesBefore() { Build(m_Before); }
  void BuildAttributesAfter(const AttributeChangeReason& reason);

 private:
  // The maximum comes first, because a change of it carries over to the HP.
  static constexpr std::array kShown = {AttributeDefine::HPMax, AttributeDefine::HP, AttributeDefine::Intelligence,
                                        AttributeDefine::Attack, AttributeDefine::AncientCoins};

  struct Entry {
    int serialId;
    std::array<std::optional<int>, kShown.size()> values;
  };

  void Build(std::vector<Entry>& table);
  static void RaiseBest(SinglePve& dungeon, AttributeDefine attribute, int value);
  void Compare(const Entry& after, const AttributeChangeReason& reason);
  void Send(int serialId, AttributeDefine attribute, int finalValue, int delta, const AttributeChangeReason& reason);

  Pve& m_Pve;
  std::vector<Entry> m_Before;
  std::vector<Entry> m_After;
};

}  // namespace velmora::pve
