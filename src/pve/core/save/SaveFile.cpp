/*
 * Turns a run into JSON text and back, and keeps that text in a file. Reading parses the text,
 * then lets the run's own Fields pull their values through JsonReader, which checks types and
 * nesting and creates objects by class name. Any format error ends in a null run, and Read then
 * deletes the file, so a damaged save is not offered again.
 */
#include "pve/core/save/SaveFile.h"

#include <nlohmann/json.hpp>

#include "base/Containers.h"
#include "base/Files.h"
#include "base/Log.h"
#include "pve/core/run/Pve.h"
#include "pve/core/save/ClassRegistry.h"
#include "pve/core/save/JsonWriter.h"

namespace velmora::pve {
namespace {

using nlohmann::json;

// Walks the parsed text with a stack: Enter pushes a value, Leave pops it, and Here is the top.
// The two must stay paired, or later members are sought in the wrong place. The stack holds
// pointers into the root, which must outlive the reader.
class JsonReader final : public Archive {
 public:
  JsonReader(const json& root, Pve& run) : m_Path{&root}, m_Run(run) {}

 private:
  static constexpr size_t kMaxDepth = 96;

  bool IsReading() const override { return true; }

  bool EnterMember(std::string_view name) override {
    const auto found = Here().find(name);
    if (found == Here().end()) return false;
    Enter(*found);
    return true;
  }

  void EnterItem(size_t index) override { Enter(Here()[index]); }
  void Leave() override { m_Path.pop_back(); }

  void BeginObject(std::string_view type) override { Require(TypeHere() == type, "A type does not fit its member."); }
  void EndObject() override {}

  size_t BeginItems(size_t) override {
    // EnterMember has to come first, since it makes Here the list itself. EndItems leaves that
    // level again.
    Require(EnterMember("$values") && Here().is_array(), "A list has no values.");
    return Here().size();
  }
  void EndItems() override { Leave(); }

  std::vector<std::string> Keys(std::vector<std::string>) override {
    std::vector<std::string> keys;
    for (const auto& member : Here().items()) {
      // The type name sits beside the entries of a map but is not one of them.
      if (member.key() != "$type") keys.push_back(member.key());
    }
    return keys;
  }

  bool IsNull(bool) override { return Here().is_null(); }

  void Visit(int64_t& value) override {
    Require(Here().is_number_integer(), "A number is expected.");
    value = Here().get<int64_t>();
  }
  void Visit(bool& value) override { value = Here().get<bool>(); }
  void Visit(std::string& value) override { value = Here().get<std::string>(); }

  // An object can be referred to only once it is complete, so no file can make one contain itself.
  void VisitObject(Ref<RunObject>& object) override {
    const std::string_view type = TypeHere();
    int reference = 0, id = 0;
    Field("$ref", reference);
    // 0 means that there is no reference and the object itself is written here.
    if (reference != 0) {
      object = ValueOr(m_Objects, reference);
      return Require(static_cast<bool>(object), "A reference leads nowhere.");
    }
    object = ClassRegistry::Instance().Create<RunObject>(type);
    if (!object) throw SaveFormatError("'" + std::string(type) + "' is not a class of the run.");
    // The run is set before Fields and AfterRead, so both can already reach it.
    object->pve = m_Run;
    object->Fields(*this);
    object->AfterRead();
    Field("$id", id);
    m_Objects[id] = object;
  }

  static void Require(bool condition, const char* problem) {
    if (!condition) throw SaveFormatError(problem);
  }

  const json& Here() const { return *m_Path.back(); }

  void Enter(const json& value) {
    Require(m_Path.size() < kMaxDepth, "The text is nested too deeply.");
    m_Path.push_back(&value);
  }

  std::string_view TypeHere() const {
    std::string_view name = Here().at("$type").get_ref<const std::string&>();
    Require(name.starts_with(kTypePrefix), "A type is not of the run.");
    name.remove_prefix(kTypePrefix.size());
    // Cuts off everything from the first comma; without one the rest is kept whole. The view
    // points into the parsed text.
    return name.substr(0, name.find(','));
  }

  std::vector<const json*> m_Path;
  Pve& m_Run;
  std::unordered_map<int, Ref<RunObject>> m_Objects;
};

}  // namespace

std::string SaveFile::Serialize(Pve& pve) {
  // Events still in the queue are delivered first, so that their effects are part of the text.
  // Serializing can therefore change the run.
  pve.DeliverQueuedEvents();
  JsonWriter writer(JsonWriter::Layout::Indented);
  writer.Root(pve);
  return writer.TakeText();
}

Ref<Pve> SaveFile::Deserialize(std::string_view text) {
  try {
    const json root = json::parse(text);
    auto run = MakeRef<Pve>();
    JsonReader(root, *run).Root(*run);
    // Text can be well formed and still lack a part that the run needs, so this check follows the
    // reading.
    if (!run->IsComplete()) throw SaveFormatError("The run lacks its hero, its dungeon or its rules.");
    return run;
  } catch (const SaveFormatError& error) {
    Log::Info("The saved run cannot be read: {0}", error.what());
  } catch (const json::exception& error) {
    Log::Info("The saved run cannot be read: {0}", error.what());
  }
  return nullptr;
}

bool SaveFile::Write(Pve& pve, const std::filesystem::path& path) {
  if (WriteFileAtomically(path, Serialize(pve))) return true;
  Log::Error("The run could not be saved to {0}.", path);
  return false;
}

SaveFile::Loaded SaveFile::Read(const std::filesystem::path& path) {
  auto text = ReadFile(path);
  if (!text) return {};
  // The text is handed back along with the run it was read from.
  if (auto run = Deserialize(*text)) return {run, std::move(*text)};
  std::error_code ignored;
  // With an error code a failed removal does not throw, and the caller gets the same empty result.
  std::filesystem::remove(path, ignored);
  return {};
}

}  // namespace velmora::pve
