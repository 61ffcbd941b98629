#include "engine/prefab/TemplateAttributes.h"

#include "base/Containers.h"
#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/prefab/Theme.h"

namespace velmora {
namespace {

bool IsTextKey(std::string_view text) { return text.starts_with('@') && !text.starts_with("@@"); }

std::optional<Color> NamedColor(std::string_view name, const Theme& theme) {
  if (const std::string* value = theme.FindColor(name)) return Color::FromHex(*value);
  if (name == "white") return Color::White();
  if (name == "black") return Color::Black();
  if (name == "clear") return Color::Clear();
  return Color::FromHex(name);
}

Handle<SceneObject> NearestNamed(const SceneObject& root, std::string_view name) {
  std::vector<const SceneObject*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->ChildSpan()) {
      if (child->Name() == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

TemplateAttributes::TemplateAttributes(const TemplateNode& node, const Theme& theme, SceneObject& object)
    : m_Node(node), m_Theme(theme), m_Object(object), m_Read(node.Attributes.size()) {
  for (const TemplateAttribute& attribute : node.Attributes) m_NameBits |= NameBit(attribute.Name);
}

uint64_t TemplateAttributes::NameBit(std::string_view name) {
  if (name.empty()) return 1;
  const auto first = static_cast<unsigned char>(name.front());
  const auto last = static_cast<unsigned char>(name.back());
  return uint64_t{1} << ((name.size() * 7 + first + last * 3) % 64);
}

const TemplateAttribute* TemplateAttributes::Find(std::string_view name) const {
  return (m_NameBits & NameBit(name)) != 0 ? m_Node.Find(name) : nullptr;
}

bool TemplateAttributes::Read(std::string_view name, std::string& value) {
  const TemplateAttribute* attribute = Find(name);
  if (!attribute) return false;
  m_Read[static_cast<size_t>(attribute - m_Node.Attributes.data())] = true;
  value = attribute->Value;
  return true;
}

bool TemplateAttributes::Read(std::string_view name, bool& value) {
  return Read(name, value, {{"true", true}, {"false", false}});
}

bool TemplateAttributes::Read(std::string_view name, int& value) {
  if (!Has(name)) return false;
  const auto number = TryParse<int>(Get<std::string>(name));
  if (!number) FailValue(name);
  value = *number;
  return true;
}

bool TemplateAttributes::Read(std::string_view name, float& value) {
  const TemplateAttribute* attribute = Find(name);
  if (!attribute) return false;
  // A plain number, as nearly all are, is read without splitting it into words.
  if (attribute->Value.find_first_of(" '") != std::string::npos) {
    value = Numbers(name, {1}).front();
    return true;
  }
  m_Read[static_cast<size_t>(attribute - m_Node.Attributes.data())] = true;
  const auto number = TryParse<float>(attribute->Value);
  if (!number || !std::isfinite(*number)) FailValue(name);
  value = *number;
  return true;
}

bool TemplateAttributes::Read(std::string_view name, Vector2& value) {
  if (!Has(name)) return false;
  const auto numbers = Numbers(name, {1, 2});
  value = {numbers.front(), numbers.back()};
  return true;
}

bool TemplateAttributes::Read(std::string_view name, Vector3& value) {
  if (!Has(name)) return false;
  const auto numbers = Numbers(name, {1, 3});
  value = {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
  return true;
}

bool TemplateAttributes::Read(std::string_view name, Edges& value) {
  if (!Has(name)) return false;
  const auto numbers = Numbers(name, {1, 2, 4});
  const auto edge = [&](size_t index) { return numbers[index % numbers.size()]; };
  value = {edge(0), edge(1), edge(2), edge(3)};
  return true;
}

bool TemplateAttributes::Read(std::string_view name, Color& value) {
  if (!Has(name)) return false;
  const auto pieces = Split(Get<std::string>(name), '/');
  const auto color = NamedColor(pieces.front(), m_Theme);
  const auto percent = pieces.size() == 1 ? 100 : TryParse<int>(pieces.back());
  if (!color || !percent) FailValue(name);
  value = color->WithAlpha(color->a * static_cast<float>(*percent) / 100);
  return true;
}

bool TemplateAttributes::Read(std::string_view name, Ref<Sprite>& value) {
  std::string path;
  if (!Read(name, path)) return false;
  value = path == "none" ? nullptr : AssetLibrary::Instance().FindSprite(path);
  if (!value && path != "none") Fail("there is no picture '" + path + "'");
  return true;
}

bool TemplateAttributes::ReadPlace(std::string_view name, Vector2& value) {
  return Read<Vector2>(name, value,
                       {{"top-left", {0, 1}},
                        {"top", {0.5f, 1}},
                        {"top-right", {1, 1}},  //
                        {"left", {0, 0.5f}},
                        {"center", {0.5f, 0.5f}},
                        {"right", {1, 0.5f}},  //
                        {"bottom-left", {0, 0}},
                        {"bottom", {0.5f, 0}},
                        {"bottom-right", {1, 0}}});
}

std::string TemplateAttributes::GetTextKey(std::string_view name) {
  const auto text = Get<std::string>(name);
  return IsTextKey(text) ? text.substr(1) : std::string();
}

std::string TemplateAttributes::Resolve(std::string_view text) {
  if (!IsTextKey(text)) return ReplaceAll(text.substr(text.starts_with('@') ? 1 : 0), "\\n", "\n");
  const auto& localize = TemplateComponents::Instance().Localize;
  return localize ? localize(text.substr(1)) : std::string(text.substr(1));
}

Handle<SceneObject> TemplateAttributes::Part(std::string_view name) {
  if (Has(name)) return FindPart(Get<std::string>(name));
  return NearestNamed(m_Object, ToUpper(name.substr(0, 1)) + std::string(name.substr(1)));
}

std::vector<Handle<SceneObject>> TemplateAttributes::Parts(std::string_view name) {
  std::vector<Handle<SceneObject>> parts;
  for (const std::string& word : SplitWords(Get<std::string>(name))) parts.push_back(FindPart(word));
  return parts;
}

void TemplateAttributes::Fail(const std::string& problem) const { throw TemplateError(m_Node.Position, problem); }

void TemplateAttributes::FailValue(std::string_view name) const {
  Fail("'" + std::string(name) + "' cannot be '" + m_Node.ValueOf(name) + "'");
}

void TemplateAttributes::CheckAllRead() const {
  for (size_t i = 0; i < m_Node.Attributes.size(); ++i) {
    const TemplateAttribute& attribute = m_Node.Attributes[i];
    if (attribute.FromStyle || m_Read[i]) continue;
    throw TemplateError(attribute.Position, "<" + m_Node.Tag + "> has no use for '" + attribute.Name + "'");
  }
}

std::vector<float> TemplateAttributes::Numbers(std::string_view name, std::initializer_list<size_t> allowedCounts) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(Get<std::string>(name))) {
    const auto number = TryParse<float>(word);
    if (!number || !std::isfinite(*number)) FailValue(name);
    numbers.push_back(*number);
  }
  if (!Contains(allowedCounts, numbers.size())) FailValue(name);
  return numbers;
}

Handle<SceneObject> TemplateAttributes::FindPart(const std::string& word) const {
  for (SceneObject* around = &m_Object; around; around = around->ParentPointer()) {
    if (const auto named = NearestNamed(*around, word)) return named;
    auto* collector = around->FindComponent<ReferenceCollector>();
    if (const auto keyed = collector ? collector->Get(word) : nullptr) return keyed;
  }
  Fail("there is no part '" + word + "'");
}

}  // namespace velmora
