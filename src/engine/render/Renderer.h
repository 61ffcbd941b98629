#pragma once

#include <string>

#include "engine/motion/Animatable.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"

namespace velmora {

// Base of what draws an object of the world. Every camera that sees the object's layer draws it, sorted with the
// canvases by layer and order, so an effect on the UI layer can lie between two of them.
class Renderer : public DrawSource, public IAnimatable {
 public:
  const std::string& SortingLayer() const { return m_SortingLayer; }
  // Throws for a layer that SortingLayers does not define.
  void SetSortingLayer(std::string name);
  int SortingOrder = 0;
  // Multiplies the colour of everything drawn.
  Color Tint = Color::White();
  // Adds its light to what lies behind instead of covering it.
  bool Additive = false;
  // Nothing is drawn outside this rectangle, in world X and Y. A material's "_Area" vector does the same.
  std::optional<Rect> Clip;

  // The material as given, which clones share. None draws with the default shader.
  const Ref<Material>& SharedMaterial() const { return m_Material; }
  void SetMaterial(Ref<Material> material) { m_Material = std::move(material); }
  // A material that is this renderer's alone, copied from the shared one when need be. Changing it costs a draw call.
  Ref<Material> OwnMaterial();

  void Draw(DrawList& list, const Camera* camera) final;
  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  // Adds the triangles. Their group has been begun.
  virtual void Submit(DrawList& list, const Camera& camera) = 0;
  // The radius of a sphere round the object's position that holds all it draws; infinite when unknown.
  virtual float BoundingRadius() const { return INFINITY; }

  DrawState StateFor(const Texture* texture, const Material* material) const;
  DrawState StateFor(const Texture* texture) const { return StateFor(texture, m_Material.Get()); }
  Color32 VertexParams() const { return {0, static_cast<uint8_t>(Additive ? 255 : 0), 0, 0}; }
  float LargestScale() const;
  void Remap(const CloneMap& map) override;

 private:
  std::string m_SortingLayer = "Default";
  int m_SortingLayerValue = 0;
  Ref<Material> m_Material;
  WeakRef<Material> m_Own;
};

}  // namespace velmora
