/*
 * Builds flat scene objects in code and drives them through setters that test a handle first. The
 * public Create overloads make a quad or an empty mesh and pass it to the private one, which takes
 * an object from the ReferencePool and has Init find the shader and build the scene object,
 * renderer and material. Release tears the scene object down before the pool gets the wrapper
 * back, so a reused wrapper starts again at Init.
 */
#include "core/world/scenery/DisplayObject.h"

#include "base/Log.h"
#include "core/framework/ReferencePool.h"
#include "core/services/objects/NameIds.h"
#include "core/world/scenery/WorldMapUtil.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

Ref<DisplayObject> DisplayObject::Create(std::string name, std::string_view shaderName, float width, float height,
                                         bool usUv) {
  return Create(std::move(name), shaderName, WorldMapUtil::CreatQuadMesh(width, height, usUv));
}

Ref<DisplayObject> DisplayObject::Create(std::string name, std::string_view shaderName) {
  return Create(std::move(name), shaderName, WorldMapUtil::CreateEmptyMesh());
}

Ref<DisplayObject> DisplayObject::Create(std::string name, std::string_view shaderName, Ref<Mesh> mesh) {
  auto obj = ReferencePool::Acquire<DisplayObject>();
  // When Init fails, Release puts the object back in the pool and sets obj to null, so the caller
  // gets an empty Ref.
  if (!obj->Init(std::move(name), shaderName, std::move(mesh))) Release(obj);
  return obj;
}

void DisplayObject::Release(Ref<DisplayObject>& obj) {
  if (!obj) return;
  obj->Destroy();
  ReferencePool::Release(std::exchange(obj, nullptr));
}

bool DisplayObject::Init(std::string name, std::string_view shaderName, Ref<Mesh> mesh) {
  const auto shader = Shader::Find(shaderName);
  if (!shader) {
    Log::Error("Can not find shader {0}!", shaderName);
    return false;
  }
  m_Go = SceneObject::Create(std::move(name));
  AddRenderer(shader);
  m_Renderer->SetShape(std::move(mesh));
  return true;
}

void DisplayObject::AddRenderer(const Ref<Shader>& shader) {
  // A new material for each object, so that the setters below, which write to SharedMaterial,
  // change no other display.
  const auto material = MakeRef<Material>(shader);
  m_Renderer = m_Go->AddComponent<MeshRenderer>();
  m_Renderer->SetSortingOrder(kSortingOrder);
  m_Renderer->SetMaterial(material);
  m_Renderer->SetEnabled(!material->HasProperty(ShaderPropId::MainTex));
}

void DisplayObject::Destroy() {
  if (m_Go) m_Go->Destroy();
  // A load that this use asked for must not reach the next.
  RenewLife();
}

// Replaces the contents of the mesh that the renderer already holds and then marks the change; the
// mesh object itself stays the same.
void DisplayObject::UpdateMesh(Mesh mesh) {
  if (!m_Renderer) return;
  *m_Renderer->Shape() = std::move(mesh);
  m_Renderer->MarkShapeChanged();
}

void DisplayObject::SetColors(std::span<const Color> colors) {
  if (!m_Renderer) return;
  m_Renderer->Shape()->Colors.assign(colors.begin(), colors.end());
  m_Renderer->MarkShapeChanged();
}

std::string DisplayObject::Name() const { return m_Go ? m_Go->Name() : std::string(); }

void DisplayObject::SetName(std::string name) {
  if (m_Go) m_Go->SetName(std::move(name));
}

void DisplayObject::SetVisible(bool visible) {
  if (m_Go) m_Go->SetActive(visible);
}

void DisplayObject::SetTexture(NameId nameID, Ref<Texture> texture) {
  if (!m_Renderer) return;
  m_Renderer->SharedMaterial()->SetTexture(nameID, std::move(texture));
  // A texture for any property turns drawing on, not only one for MainTex.
  m_Renderer->SetEnabled(true);
}

void DisplayObject::SetVector(NameId nameID, const Vector4& value) {
  if (m_Renderer) m_Renderer->SharedMaterial()->SetVector(nameID, value);
}

void DisplayObject::SetExtraMaterial(size_t index, Ref<Material> material) {
  if (!m_Renderer || !material) return;
  std::vector<Ref<Material>> materials = m_Renderer->ExtraMaterials();
  // Leaves exactly index + 1 entries. Setting slot 0 when both are filled drops slot 1, so the
  // first extra material has to go in before the second.
  materials.resize(index + 1);
  materials[index] = std::move(material);
  m_Renderer->SetExtraMaterials(std::move(materials));
}

void DisplayObject::SetParent(Handle<SceneObject> parent) {
  if (m_Go) m_Go->SetParent(std::move(parent), false);
}

void DisplayObject::SetPosition(const Vector3& position) {
  if (m_Go) m_Go->SetLocalPosition(position);
}

void DisplayObject::SetRotation(const Quaternion& rotation) {
  if (m_Go) m_Go->SetLocalRotation(rotation);
}

void DisplayObject::SetScale(float scale) {
  if (m_Go) m_Go->SetLocalScale(scale);
}

void DisplayObject::SetScale(float sx, float sy) {
  // The mesh is flat, so sy scales Z and the height factor stays 1.
  if (m_Go) m_Go->SetLocalScale({sx, 1, sy});
}

Vector3 DisplayObject::Position() const { return m_Go ? m_Go->Position() : Vector3(); }

Quaternion DisplayObject::Rotation() const { return m_Go ? m_Go->LocalRotation() : Quaternion(); }

Vector3 DisplayObject::Forward() const { return m_Go ? m_Go->Forward() : kForward; }

}  // namespace velmora
