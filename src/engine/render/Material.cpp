/*
 * Reads a material from text and keeps its values. FromText hands the first line that is neither
 * blank nor a '#' comment to StartMaterial, which picks the shader, and later ones to ReadSetting,
 * which goes through the public setters. Values lie in a list of entries searched by id, and
 * GetVector falls back to the shader's default where there is no entry. The setters also report to
 * Looks, so that the lists are built again when a change calls for it.
 */
#include "engine/render/Material.h"

#include "base/AppStatic.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Words.h"

namespace velmora {
namespace {

Ref<Material> StartMaterial(const std::vector<std::string_view>& words) {
  if (words.size() != 2 || words[0] != "shader") throw FormatError("a material starts with 'shader NAME'");
  const auto shader = Shader::Find(words[1]);
  if (!shader) throw FormatError(Format("there is no shader '{0}'", words[1]));
  return MakeRef<Material>(shader);
}

void ReadSetting(Material& material, const std::vector<std::string_view>& words) {
  if (words.size() < 2 || words.size() > 5) throw FormatError("expected a name and one to four values");
  if (words[0] == "queue") {
    material.SetRenderQueue(Parse<int>(words[1]));
    return;
  }
  const auto property = material.GetShader().FindProperty(words[0]);
  if (!property) throw FormatError(Format("the shader has no property '{0}'", words[0]));

  if (property->Components == 0) {
    const auto texture = AssetLibrary::Instance().Find<Texture>(std::string(words[1]));
    if (!texture) throw FormatError(Format("there is no texture '{0}'", words[1]));
    material.SetTexture(property->Id, texture);
  } else if (const auto color = Color::FromHex(words[1])) {
    material.SetColor(property->Id, *color);
  } else {
    // One number fills all four components, and later words replace the second onwards: "0.5"
    // gives (0.5, 0.5, 0.5, 0.5), while "1 2" gives (1, 2, 1, 1).
    Vector4 value(Parse<float>(words[1]));
    for (size_t i = 2; i < words.size(); ++i) value[static_cast<int>(i) - 1] = Parse<float>(words[i]);
    material.SetVector(property->Id, value);
  }
}

// Made once and handed to every caller, so a setter called on it changes all that draw with it;
// Copy first to vary one.
struct SharedMaterials {
  Ref<Material> Solid = MakeRef<Material>(Shader::Find("Solid"));
};

}  // namespace

Ref<Material> Material::Solid() { return AppStatic<SharedMaterials>().Solid; }

// The queue is read before the shader is moved from, because m_RenderQueue is declared ahead of
// m_Shader; the members must keep that order.
Material::Material(Ref<Shader> shader) : m_RenderQueue(shader->RenderQueue), m_Shader(std::move(shader)) {}

// Its values are read as it is drawn, so a change shows in the next frame without any list being built again: the
// water's time changes in every frame. A first value may make it stop being plain, and the clip's area is held by
// the lists, so those build them again.
void Material::SetVector(NameId id, const Vector4& value) {
  // Asked before Slot, which adds the missing entry. A first value equal to a fresh entry's would
  // otherwise pass as no change, though the entry alone ends IsPlain.
  const bool isNew = !FindVector(id);
  if (std::exchange(Slot(id).Value, value) == value && !isNew) return;
  if (isNew || id == kClipArea) {
    Looks::Changed();
  } else {
    Looks::ChangedValue();
  }
}

void Material::SetRenderQueue(int queue) {
  if (std::exchange(m_RenderQueue, queue) != queue) Looks::Changed();
}

void Material::SetUvScale(Vector2 scale) {
  if (std::exchange(m_UvScale, scale) != scale) Looks::Changed();
}

void Material::SetUvOffset(Vector2 offset) {
  if (std::exchange(m_UvOffset, offset) != offset) Looks::Changed();
}

Ref<Material> Material::FromText(std::string_view text, const std::string& origin) {
  Ref<Material> material;
  int number = 0;
  for (const auto& line : Split(text, '\n')) {
    ++number;
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      if (material) {
        ReadSetting(*material, words);
      } else {
        material = StartMaterial(words);
      }
    } catch (const FormatError& error) {
      // Blank lines and comments are counted too, so the number is the line's place in the text.
      throw FormatError(Format("{0}:{1}: {2}", origin, number, error.what()));
    }
  }
  if (!material) throw FormatError(Format("{0}:1: the material names no shader", origin));
  return material;
}

bool Material::IsPlain() const {
  return m_Entries.empty() && m_UvScale == Vector2(1) && m_UvOffset == Vector2(0) && m_Shader == Shader::Default();
}

// The reference holds only until the next call, since adding an entry may move the others.
Material::Entry& Material::Slot(NameId id) {
  const auto found = std::ranges::find(m_Entries, id, &Entry::Id);
  return found != m_Entries.end() ? *found : m_Entries.emplace_back(Entry{id, {}, nullptr});
}

void Material::SetTexture(NameId id, Ref<Texture> texture) {
  // Nothing is compared here, so setting the same texture again also has the lists built afresh.
  Slot(id).Picture = std::move(texture);
  Looks::Changed();
}

std::optional<Vector4> Material::FindVector(NameId id) const {
  const auto found = std::ranges::find(m_Entries, id, &Entry::Id);
  return found != m_Entries.end() ? std::optional(found->Value) : std::nullopt;
}

Vector4 Material::GetVector(NameId id) const {
  if (const auto value = FindVector(id)) return *value;
  const auto property = m_Shader->FindProperty(id);
  return property ? property->Default : Vector4();
}

Ref<Texture> Material::GetTexture(NameId id) const {
  const auto found = std::ranges::find(m_Entries, id, &Entry::Id);
  return found != m_Entries.end() ? found->Picture : nullptr;
}

}  // namespace velmora
