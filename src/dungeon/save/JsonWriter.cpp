#include "dungeon/save/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace velmora::pve {

// The document as it is built: the objects and lists open from the root down, and where the next value goes. A
// pointer into a container stays good while only deeper values are added.
struct JsonWriter::Tree {
  nlohmann::ordered_json Root;
  std::vector<nlohmann::ordered_json*> Open;
  nlohmann::ordered_json* Next = &Root;
};

JsonWriter::JsonWriter(Layout layout) : m_Layout(layout), m_Tree(std::make_unique<Tree>()) {}

JsonWriter::~JsonWriter() = default;

// The indented layout puts each member on a line of its own, a tab deeper for each level. A text that is not
// UTF-8 has its spoiled bytes replaced, so that the file reads back.
std::string JsonWriter::TakeText() {
  constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
  std::string text = m_Layout == Layout::Indented ? m_Tree->Root.dump(1, '\t', false, kReplace)
                                                  : m_Tree->Root.dump(-1, ' ', false, kReplace);
  m_Tree = std::make_unique<Tree>();
  return text;
}

// A member written with no object open (a test's fragment) goes into an object of its own.
bool JsonWriter::EnterMember(std::string_view name) {
  if (m_Tree->Open.empty()) {
    m_Tree->Root = nlohmann::ordered_json::object();
    m_Tree->Open.push_back(&m_Tree->Root);
  }
  // Each member is written once, so it is added at the end without a search for the name.
  auto& members = m_Tree->Open.back()->get_ref<nlohmann::ordered_json::object_t&>();
  m_Tree->Next = &members.Container::emplace_back(std::string(name), nullptr).second;
  return true;
}

void JsonWriter::EnterItem(size_t) { m_Tree->Next = &m_Tree->Open.back()->emplace_back(nullptr); }

void JsonWriter::BeginObject(std::string_view type) {
  *m_Tree->Next = nlohmann::ordered_json::object({{"$type", std::string(type)}});
  m_Tree->Open.push_back(m_Tree->Next);
}

void JsonWriter::EndObject() { m_Tree->Open.pop_back(); }

size_t JsonWriter::BeginItems(size_t count) {
  EnterMember("$values");
  *m_Tree->Next = nlohmann::ordered_json::array();
  m_Tree->Open.push_back(m_Tree->Next);
  return count;
}

void JsonWriter::EndItems() { m_Tree->Open.pop_back(); }

bool JsonWriter::IsNull(bool isNull) {
  if (isNull) *m_Tree->Next = nullptr;
  return isNull;
}

void JsonWriter::Visit(int64_t& value) { *m_Tree->Next = value; }

void JsonWriter::Visit(bool& value) { *m_Tree->Next = value; }

void JsonWriter::Visit(std::string& value) { *m_Tree->Next = value; }

void JsonWriter::VisitObject(Ref<RunObject>& object) {
  m_Path.insert(object.Get());
  BeginObject(FullTypeName(object->ClassName()));
  object->Fields(*this);
  EndObject();
  m_Path.erase(object.Get());
}

}  // namespace velmora::pve
