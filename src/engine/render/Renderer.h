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
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);
  // Multiplies the colour of everything drawn.
  const Color& Tint() const { return m_Tint; }
  void SetTint(const Color& tint);
  // Adds its light to what lies behind instead of covering it.
  bool Additive() const { return m_Additive; }
  void SetAdditive(bool additive);
  // Nothing is drawn outside this rectangle, in world X and Y. A material's "_Area" vector does the same.
  const std::optional<Rect>& Clip() const { return m_Clip; }
  void SetClip(std::optional<Rect> clip);

  // The material as given, which clones share. None draws with the default shader.
  const Ref<Material>& SharedMaterial() const { return m_Material; }
  void SetMaterial(Ref<Material> material);
  // A material that is this renderer's alone, copied from the shared one when need be. Changing it costs a draw call.
  Ref<Material> OwnMaterial();

  void Draw(DrawList& list, const Camera* camera) final;
  // Never in the overlay; unless marked, as long as nothing above it is part of an interface, whose moves mark the
  // canvas and not what lies below.
  uint8_t Stands() const final;
  // Round its object's position, from BoundingRadius; none while its tint is clear.
  Vector4 Reach() const override;
  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  // Adds the triangles. Their group has been begun.
  virtual void Submit(DrawList& list, const Camera& camera) = 0;
  // The radius of a sphere round the object's position that holds all it draws; infinite when unknown.
  virtual float BoundingRadius() const { return INFINITY; }

  // What it draws changed in a way that its object's place does not show: its picture, tint or pose. Its lists are
  // built again where it stands in them.
  void MarkDrawing() const;

  DrawState StateFor(const Texture* texture, const Material* material) const;
  DrawState StateFor(const Texture* texture) const { return StateFor(texture, m_Material.Get()); }
  Color32 VertexParams() const { return {0, static_cast<uint8_t>(m_Additive ? 255 : 0), 0, 0}; }
  float LargestScale() const;
  void Remap(const CloneMap& map) override;
  void OnParentChanged() override { AboveChanged(); }
  void AboveChanged() override;

 private:
  // What it drew for one camera, and what that depended on besides the camera's view. What a frame asks of every
  // renderer that stands as it was comes first, so that it is read in as few lines of memory as can be: an idle frame
  // asks it of every renderer, and pays for each line that the sleep since the last frame left cold.
  struct Drawn {
    const Camera* Eye = nullptr;
    uint64_t Build = 0;
    int64_t Frame = -1;
    uint64_t Drawing = 0;
    // The object's PlaceCount for Place.
    uint64_t PlaceCount = 0;
    int Layer = 0;
    // None when it added nothing: not seen, clear or out of view.
    std::optional<SortKey> Key;
    DrawList::Mark At;
    DrawList::Span Added;
    // While it moves: the room it was joined by (DrawList::SetRoom).
    std::optional<DrawList::Room> Room;
    // Compared only when the object's place was worked out again.
    Matrix4 Place;
    // While it moves: where it has been up to now and up to the frame before, under the view in which that was
    // gathered.
    DrawList::Room Reach;
    DrawList::Room ReachBefore;
    Matrix4 ReachView;
  };

  // Notes a frame in which what it draws changed; one that changes in frame after frame moves, and is joined into
  // batches by the room it moves in.
  void NoteChanged();

  // What every frame asks first, together.
  Color m_Tint = Color::White();
  mutable uint64_t m_Drawing = 0;
  std::vector<Drawn> m_Drawn;
  // The frame from which on it moves; -1 while it has not.
  int64_t m_MovesFrom = -1;
  int64_t m_ChangedIn = -1;
  int m_ChangedFrames = 0;
  // Whether its object or one above it has a rectangle of an interface, worked out when first asked after a change of
  // parent.
  struct Above {
    bool Known = false;
    bool InInterface = false;
  };
  mutable NotCloned<Above> m_Above;
  int m_SortingOrder = 0;
  bool m_Additive = false;
  std::optional<Rect> m_Clip;
  std::string m_SortingLayer = "Default";
  int m_SortingLayerValue = 0;
  Ref<Material> m_Material;
  WeakRef<Material> m_Own;
};

}  // namespace velmora
