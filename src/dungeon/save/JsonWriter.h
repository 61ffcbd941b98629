#pragma once

#include <string>
#include <unordered_set>

#include "dungeon/save/Archive.h"

namespace velmora::pve {

// Writes straight into a text, since a run is saved in the middle of play. An object that the run holds in two places
// is written out twice.
class JsonWriter final : public Archive {
 public:
  enum class Layout { Indented, OneLine };

  explicit JsonWriter(Layout layout) : m_Layout(layout) {}

  std::string TakeText() { return std::move(m_Text); }

 private:
  bool IsReading() const override { return false; }
  bool EnterMember(std::string_view name) override;
  void EnterItem(size_t index) override;
  void Leave() override {}
  void BeginObject(std::string_view type) override;
  void EndObject() override;
  size_t BeginItems(size_t count) override;
  std::vector<std::string> Keys(std::vector<std::string> keys) override { return keys; }
  bool IsNull(bool isNull) override;
  void EndItems() override;
  void Visit(int64_t& value) override;
  void Visit(bool& value) override;
  void Visit(std::string& value) override { WriteString(value); }
  void VisitObject(Ref<RunObject>& object) override;
  bool IsBeingWritten(const RunObject& object) const override { return m_Path.contains(&object); }

  void NewLine();
  void WriteString(std::string_view text);

  Layout m_Layout;
  std::string m_Text;
  int m_Depth = 0;
  // The objects that are being written, from the root down.
  std::unordered_set<const RunObject*> m_Path;
};

}  // namespace velmora::pve
