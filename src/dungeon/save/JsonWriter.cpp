#include "dungeon/save/JsonWriter.h"

#include "base/Format.h"

namespace velmora::pve {

bool JsonWriter::EnterMember(std::string_view name) {
  m_Text += ',';
  NewLine();
  WriteString(name);
  m_Text += m_Layout == Layout::Indented ? ": " : ":";
  return true;
}

void JsonWriter::EnterItem(size_t index) {
  if (index > 0) m_Text += ',';
  NewLine();
}

void JsonWriter::BeginObject(std::string_view type) {
  m_Text += '{';
  ++m_Depth;
  NewLine();
  m_Text += m_Layout == Layout::Indented ? R"("$type": ")" : R"("$type":")";
  m_Text.append(type) += '"';
}

void JsonWriter::EndObject() {
  --m_Depth;
  NewLine();
  m_Text += '}';
}

size_t JsonWriter::BeginItems(size_t count) {
  EnterMember("$values");
  m_Text += '[';
  ++m_Depth;
  return count;
}

void JsonWriter::EndItems() {
  --m_Depth;
  if (m_Text.back() != '[') NewLine();
  m_Text += ']';
}

bool JsonWriter::IsNull(bool isNull) {
  if (isNull) m_Text += "null";
  return isNull;
}

void JsonWriter::Visit(int64_t& value) { m_Text += std::to_string(value); }

void JsonWriter::Visit(bool& value) { m_Text += value ? "true" : "false"; }

void JsonWriter::VisitObject(Ref<RunObject>& object) {
  m_Path.insert(object.Get());
  BeginObject(FullTypeName(object->ClassName()));
  object->Fields(*this);
  EndObject();
  m_Path.erase(object.Get());
}

void JsonWriter::NewLine() {
  if (m_Layout == Layout::OneLine) return;
  m_Text += '\n';
  m_Text.append(m_Depth, '\t');
}

void JsonWriter::WriteString(std::string_view text) {
  m_Text += '"';
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < ' ') {
      m_Text += Format("\\u{0:x4}", static_cast<int>(c));
      continue;
    }
    if (c == '"' || c == '\\') m_Text += '\\';
    m_Text += c;
  }
  m_Text += '"';
}

}  // namespace velmora::pve
