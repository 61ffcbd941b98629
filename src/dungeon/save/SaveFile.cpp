#include "dungeon/save/SaveFile.h"

#include <nlohmann/json.hpp>

#include "base/Containers.h"
#include "base/Files.h"
#include "base/Log.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/run/Pve.h"
#include "dungeon/save/ClassRegistry.h"
#include "dungeon/save/JsonWriter.h"

namespace velmora::pve {
namespace {

// The members of an object keep the order of the file.
using json = nlohmann::ordered_json;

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

  void BeginObject(std::string_view type) override {
    Require(Fits(TypeHere(), type), "A type does not fit its member.");
  }
  void EndObject() override {}

  size_t BeginItems(size_t) override {
    Require(EnterMember("$values") && Here().is_array(), "A list has no values.");
    return Here().size();
  }
  void EndItems() override { Leave(); }

  std::vector<std::string> Keys(std::vector<std::string>) override {
    std::vector<std::string> keys;
    for (const auto& member : Here().items()) {
      if (member.key() != "$type") keys.push_back(member.key());
    }
    return keys;
  }

  bool IsNull(bool) override { return Here().is_null(); }
  bool HoldsEntryList() const override { return Here().is_object() && Here().contains("$values"); }

  void Visit(int64_t& value) override {
    Require(Here().is_number_integer(), "A number is expected.");
    value = Here().get<int64_t>();
  }
  void Visit(bool& value) override { value = Here().get<bool>(); }
  void Visit(std::string& value) override { value = Here().get<std::string>(); }

  // Older files wrote an object that is held twice only once, and referred to it after that. An object can be
  // referred to only once it is complete, so no file can make one contain itself.
  void VisitObject(Ref<RunObject>& object) override {
    const std::string_view type = ClassHere();
    int reference = 0, id = 0;
    Field("$ref", reference);
    if (reference != 0) {
      object = ValueOr(m_Objects, reference);
      return Require(static_cast<bool>(object), "A reference leads nowhere.");
    }
    object = ClassRegistry::Instance().Create<RunObject>(type);
    if (!object) throw SaveFormatError("'" + std::string(type) + "' is not a class of the run.");
    object->pve = m_Run;
    object->Fields(*this);
    object->AfterRead();
    Field("$id", id);
    if (id != 0) m_Objects[id] = object;
  }

  // A collection is known by its kind, and its items by their own types. Older files named the kinds alone.
  static bool Fits(std::string_view found, std::string_view expected) {
    for (const auto& [kind, older] : {std::pair{kListTypeName, "VelmoraPveCore.List, VelmoraPveCore"},
                                      std::pair{kDictionaryTypeName, "VelmoraPveCore.Map, VelmoraPveCore"}}) {
      if (!expected.starts_with(kind)) continue;
      return found == older || (found.starts_with(kind) && found.substr(kind.size()).starts_with("[["));
    }
    return found == expected;
  }

  static void Require(bool condition, const char* problem) {
    if (!condition) throw SaveFormatError(problem);
  }

  const json& Here() const { return *m_Path.back(); }

  void Enter(const json& value) {
    Require(m_Path.size() < kMaxDepth, "The text is nested too deeply.");
    m_Path.push_back(&value);
  }

  std::string_view TypeHere() const { return Here().at("$type").get_ref<const std::string&>(); }

  // The name under which the class registry knows the class of the object here.
  std::string_view ClassHere() const {
    std::string_view name = TypeHere();
    Require(name.starts_with(kTypePrefix) && name.ends_with(kTypeSuffix), "A type is not of the run.");
    name.remove_prefix(kTypePrefix.size());
    name.remove_suffix(kTypeSuffix.size());
    return name;
  }

  std::vector<const json*> m_Path;
  Pve& m_Run;
  std::unordered_map<int, Ref<RunObject>> m_Objects;
};

std::string OneLineText(RunObject& object) {
  JsonWriter writer(JsonWriter::Layout::OneLine);
  writer.Root(object);
  return writer.TakeText();
}

// A batch holds the very groups of the entity that pushed it: one trigger's list, in its order.
void JoinBatch(PveData::BahaviorGroupInfo& batch, const PveData& data) {
  const auto owner = batch.pveEntity ? data.GetEntity(batch.pveEntity->serialId) : nullptr;
  if (!owner) return;
  batch.pveEntity = owner;
  std::vector<std::string> texts;
  for (const auto& group : batch.behaviorGroups) texts.push_back(OneLineText(*group));
  for (const EntityBase::Trigger& trigger : owner->Behaviors().GetBehaviorGroups()) {
    if (trigger.groups.size() != texts.size()) continue;
    size_t same = 0;
    while (same < texts.size() && OneLineText(*trigger.groups[same]) == texts[same]) ++same;
    if (same != texts.size()) continue;
    batch.behaviorGroups = trigger.groups;
    return;
  }
}

// The file holds an object as often as the run refers to it, and reading makes each one anew. What the run shares
// is made one again: the hero, his companions and the run's own traits, which a dark room takes along, and the
// groups of a pending batch.
void JoinSharedObjects(Pve& run) {
  PveData& main = run.MainData();
  PveData& current = *run.pveData;
  if (&main != &current) {
    for (auto& entity : main.entitiesInBattle) {
      if (auto shared = current.GetBoardEntity(entity->serialId)) entity = std::move(shared);
    }
    main.AfterRead();
    for (size_t i = 0; i < std::min(main.traits.size(), current.traits.size()); ++i) {
      if (OneLineText(*main.traits[i]) == OneLineText(*current.traits[i])) main.traits[i] = current.traits[i];
    }
  }
  for (PveData* data : {&main, &current}) {
    for (const auto& batch : data->currentBehaviorGroups) JoinBatch(*batch, *data);
  }
}

}  // namespace

std::string SaveFile::Serialize(Pve& pve) {
  pve.DeliverQueuedEvents();
  JsonWriter writer(JsonWriter::Layout::Indented);
  writer.Root(pve);
  return writer.TakeText();
}

Ref<Pve> SaveFile::Deserialize(std::string_view text) {
  try {
    const json root = json::parse(text);
    auto run = MakeRef<Pve>();
    JsonReader reader(root, *run);
    reader.Root(*run);
    if (!run->IsComplete()) throw SaveFormatError("The run lacks its hero, its dungeon or its rules.");
    JoinSharedObjects(*run);
    if (reader.Spoiled() > 0)
      Log::Warning("The saved run held {0} numbers that no run reaches; each was mended.", reader.Spoiled());
    return run;
  } catch (const SaveFormatError& error) {
    Log::Info("The saved run cannot be read: {0}", error.what());
  } catch (const json::exception& error) {
    Log::Info("The saved run cannot be read: {0}", error.what());
  }
  return nullptr;
}

namespace {

// A run at its deepest holds a board, a bag and a few hundred effects: some megabytes at most. A file far beyond that
// is not a save, and is never read whole.
constexpr size_t kMostSaveBytes = 32 << 20;

constexpr std::string_view kNotSavedText = "PveRunNotSaved";
constexpr std::string_view kUnreadableText = "FileRunUnreadable";

}  // namespace

bool SaveFile::Write(Pve& pve, const std::filesystem::path& path) {
  if (WriteFileAtomically(path, Serialize(pve))) {
    FileNotices::Settle(kNotSavedText);
    return true;
  }
  // The player hears of it once, until a save goes through again; the last good save stays.
  if (FileNotices::Tell(kNotSavedText, path)) Log::Error("The run could not be saved to {0}.", path);
  return false;
}

SaveFile::Loaded SaveFile::Read(const std::filesystem::path& path) {
  BoundedRead read = ReadFileUpTo(path, kMostSaveBytes);
  if (read.status == BoundedRead::Status::Absent) return {};
  if (read.status == BoundedRead::Status::Read) {
    if (auto run = Deserialize(read.bytes)) return {run, std::move(read.bytes)};
  }
  // Kept aside, the run is no longer offered, and whoever can read it still has it.
  const auto aside = KeepAside(path);
  Log::Warning("The saved run {0} cannot be read; it is kept as {1}.", path,
               aside ? aside->filename().string() : std::string("it was"));
  FileNotices::Tell(kUnreadableText, aside.value_or(path));
  return {};
}

}  // namespace velmora::pve
