#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "dungeon/save/Archive.h"

namespace velmora::pve {

// Writes a run, an object or an input as JSON text. An object that the run holds in two places is written out twice.
class JsonWriter final : public Archive {
 public:
  enum class Layout { Indented, OneLine };

  explicit JsonWriter(Layout layout);
  ~JsonWriter() override;

  std::string TakeText();

 private:
  struct Tree;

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
  void Visit(std::string& value) override;
  void VisitObject(Ref<RunObject>& object) override;
  bool IsBeingWritten(const RunObject& object) const override { return m_Path.contains(&object); }

  Layout m_Layout;
  // The JSON library stays out of this header, which much of the dungeon includes.
  std::unique_ptr<Tree> m_Tree;
  // The objects that are being written, from the root down.
  std::unordered_set<const RunObject*> m_Path;
};

}  // namespace velmora::pve
