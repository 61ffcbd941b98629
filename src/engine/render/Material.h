#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Shader.h"

namespace velmora {

// A shader with values for its properties. A property that is not set has the shader's default, or is a white
// texture; one that the shader lacks is kept and has no effect.
class Material : public Asset {
 public:
  static constexpr NameId kMainTexture = "_MainTex";
  // A rectangle in world X and Y outside which nothing is drawn, which the lists hold as a clip.
  static constexpr NameId kClipArea = "_Area";

  explicit Material(Ref<Shader> shader);
  // Reads a .mat file; docs/drawing.md describes it. Throws FormatError, with the origin and the line.
  static Ref<Material> FromText(std::string_view text, const std::string& origin);
  // The one that all models share, and that lets them share a draw call: vertex colours, with depth.
  static Ref<Material> Solid();
  Ref<Material> Copy() const { return MakeRef<Material>(*this); }

  const Shader& GetShader() const { return *m_Shader; }
  bool HasProperty(NameId id) const { return static_cast<bool>(m_Shader->FindProperty(id)); }
  // True when it draws exactly as no material would, so that it need not break a batch.
  bool IsPlain() const;

  void SetFloat(NameId id, float value) { SetVector(id, Vector4(value)); }
  void SetInt(NameId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetColor(NameId id, const Color& color) { SetVector(id, color.ToVector()); }
  void SetVector(NameId id, const Vector4& value);
  void SetTexture(NameId id, Ref<Texture> texture);

  std::optional<Vector4> FindVector(NameId id) const;
  Vector4 GetVector(NameId id) const;
  float GetFloat(NameId id) const { return GetVector(id).x; }
  Ref<Texture> GetTexture(NameId id) const;

  int RenderQueue() const { return m_RenderQueue; }
  void SetRenderQueue(int queue);
  // Applied to the texture coordinates: first the scale, then the offset.
  Vector2 UvScale() const { return m_UvScale; }
  void SetUvScale(Vector2 scale);
  Vector2 UvOffset() const { return m_UvOffset; }
  void SetUvOffset(Vector2 offset);
  // Whether what it draws moves with the time even where nothing else changes.
  bool IsAnimated() const { return m_Shader->IsAnimated(); }

 private:
  struct Entry {
    NameId Id;
    Vector4 Value;
    Ref<Texture> Picture;
  };

  Entry& Slot(NameId id);

  int m_RenderQueue;
  Vector2 m_UvScale{1, 1};
  Vector2 m_UvOffset;
  Ref<Shader> m_Shader;
  std::vector<Entry> m_Entries;
};

}  // namespace velmora
