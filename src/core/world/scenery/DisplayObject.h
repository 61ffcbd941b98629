#pragma once

#include <span>
#include <string>

#include "base/Trackable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/NameId.h"

namespace velmora {

class Material;
class MeshRenderer;
class SceneObject;
class Shader;
class Texture;

// A flat thing on the sea that code builds: one mesh with a material of its own. It is pooled. Every operation does
// nothing once it has been released, or its scene object has been destroyed.
class DisplayObject : public Trackable, public IReference {
 public:
  // Below everything that stands on the water; among themselves their shaders' queues decide.
  static constexpr int kSortingOrder = -100;

  // Both are empty, with an error in the log, when there is no such shader. One whose shader has a main texture is not
  // drawn before its first SetTexture.
  static Ref<DisplayObject> Create(std::string name, std::string_view shaderName, float width, float height, bool usUv);
  // With an empty mesh, for UpdateMesh.
  static Ref<DisplayObject> Create(std::string name, std::string_view shaderName);
  static void Release(Ref<DisplayObject>& obj);

  void Clear() override { SetVisible(false); }

  void UpdateMesh(Mesh mesh);
  void SetColors(std::span<const Color> colors);
  std::string Name() const;
  void SetName(std::string name);
  void SetVisible(bool visible);

  void SetTexture(NameId nameID, Ref<Texture> texture);
  void SetFloat(NameId nameID, float value) { SetVector(nameID, Vector4(value)); }
  void SetInt(NameId nameID, int value) { SetFloat(nameID, static_cast<float>(value)); }
  void SetColor(NameId nameID, const Color& color) { SetVector(nameID, color.ToVector()); }
  void SetVector(NameId nameID, const Vector4& value);
  // The mesh is drawn again with each of these, in this order.
  void AddOceanMaterial2(Ref<Material> material) { SetExtraMaterial(0, std::move(material)); }
  void AddOceanMaterial3(Ref<Material> material) { SetExtraMaterial(1, std::move(material)); }

  // The setters are local to the parent. Position and Forward are in the world.
  void SetParent(Handle<SceneObject> parent);
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetScale(float scale);
  void SetScale(float sx, float sy);
  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 Forward() const;
  const Handle<SceneObject>& Trans() const { return m_Go; }

 private:
  bool Init(std::string name, std::string_view shaderName, Ref<Mesh> mesh);
  static Ref<DisplayObject> Create(std::string name, std::string_view shaderName, Ref<Mesh> mesh);
  void AddRenderer(const Ref<Shader>& shader);
  void SetExtraMaterial(size_t index, Ref<Material> material);
  void Destroy();

  Handle<SceneObject> m_Go;
  Handle<MeshRenderer> m_Renderer;
};

}  // namespace velmora
