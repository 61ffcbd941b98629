/*
 * Moves values between C++ objects and a JSON tree, with the same functions for both directions.
 * SaveToText starts from an empty tree and LoadFromText from a parsed one; each hands the root to
 * the callback. Archives only refer to nodes inside that tree, so none may outlive the call.
 */
#include "sandbox/Archive.h"

#include <nlohmann/json.hpp>

#include "data/LoginUtil.h"

namespace velmora::sandbox {

bool Archive::Has(std::string_view key) const { return m_Node.contains(key); }

// Subscripting adds a missing member, which is how saving builds the tree.
Archive Archive::Member(std::string_view key) { return {m_Node[std::string(key)], m_Mode}; }

Archive Archive::Element(size_t index) { return {m_Node[index], m_Mode}; }

int64_t Archive::Integer(int64_t value) {
  if (!IsLoading()) m_Node = value;
  return m_Node.get<int64_t>();
}

double Archive::Real(double value) {
  // JSON has no infinity or NaN; they would be dumped as null, which cannot be read back as a
  // number.
  if (!IsLoading()) m_Node = std::isfinite(value) ? value : 0.0;
  return m_Node.get<double>();
}

size_t Archive::Length(size_t length) {
  if (IsLoading()) return m_Node.size();
  // Makes an empty list save as an empty array instead of null.
  m_Node = nlohmann::json::array();
  return length;
}

void Archive::Transfer(std::string& text) {
  if (IsLoading()) {
    text = m_Node.get<std::string>();
  } else {
    m_Node = text;
  }
}

void Archive::TransferSections(std::map<std::string, std::string>& sections) {
  if (IsLoading()) {
    for (const auto& [name, section] : m_Node.items()) sections[name] = section.dump();
  } else {
    for (const auto& [name, text] : sections) m_Node[name] = nlohmann::json::parse(text);
  }
}

void Archive::Message(Msg::Packet& message) {
  if (IsLoading()) {
    message.MergeFrom(LoginUtil::Decode(m_Node.get<std::string>()));
  } else {
    m_Node = LoginUtil::EncodeRequestInfo(message.ToBytes());
  }
}

std::string SaveToText(const std::function<void(Archive&)>& describe) {
  nlohmann::json root;
  Archive archive(root, Archive::Mode::Save);
  describe(archive);
  return root.dump(1);
}

void LoadFromText(std::string_view text, const std::function<void(Archive&)>& describe) {
  nlohmann::json root = nlohmann::json::parse(text);
  Archive archive(root, Archive::Mode::Load);
  describe(archive);
}

}  // namespace velmora::sandbox
