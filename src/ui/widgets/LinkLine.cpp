/*
 * Places a connector on a node grid, using a prefab whose load starts in the constructor. Setup
 * and Disable record the wanted state and call Refresh, which does nothing until Attach has made
 * the object and then applies what was recorded last. Destory clears the parent, so a prefab that
 * arrives afterwards is not instantiated.
 */
#include "ui/widgets/LinkLine.h"

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
namespace {

constexpr float kThickness = 12;

// Length and centre are in grid lengths.
struct Shape {
  float Length;
  float Degrees;
  Vector2 Center;
};

// By LinkLine::Type.
constexpr Shape kShapes[] = {
    {0.5f, 90, {0, 0.25f}},   // UP
    {0.5f, 90, {0, -0.25f}},  // Down
    {0.5f, 0, {0.25f, 0}},    // Left
    {0.5f, 0, {-0.25f, 0}},   // Right
    {1, 0, {0.5f, 0.5f}},     // LeftUp
    {1, 0, {0.5f, -0.5f}},    // LeftDown
    {1, 0, {-0.5f, 0.5f}},    // RightUp
    {1, 0, {-0.5f, -0.5f}},   // RightDown
};

}  // namespace

LinkLine::LinkLine(Handle<SceneObject> parent, float gridsize) : m_Parent(std::move(parent)), m_GridLength(gridsize) {
  GameCore::Resource().Load<Prefab>(AssetUtility::GetUIEntityAsset("Link"), {this, &LinkLine::Attach});
}

void LinkLine::Setup(Type type, bool open) {
  m_Type = type;
  m_IsOpen = open;
  m_IsShown = true;
  Refresh();
}

void LinkLine::Disable() {
  m_IsShown = false;
  Refresh();
}

void LinkLine::Destory() {
  m_Parent = nullptr;
  if (m_Object) m_Object->Destroy();
}

void LinkLine::Attach(const Ref<Prefab>& prefab) {
  if (!m_Parent) return;
  m_Object = prefab->Instantiate(m_Parent);
  // Earlier siblings are drawn first, so the line lies behind the parent's other children.
  m_Object->SetAsFirstSibling();
  Refresh();
}

void LinkLine::Refresh() const {
  if (!m_Object) return;
  for (const char* key : {"firstNodeOpen", "secondNodeOpen", "open"}) {
    m_Object->GetComponent<ReferenceCollector>()->Get(key)->SetActive(m_IsOpen);
  }
  m_Object->SetName(EnumName(m_Type));
  m_Object->SetActive(m_IsShown);
  // Num has no row in the table, so the lookup is tested before use.
  if (const auto shape = ElementAt(kShapes, EnumValue(m_Type))) {
    // With a grid length of 100, UP gives a bar 50 long and 12 thick, turned by 90 degrees and
    // centred 25 above the parent's origin.
    m_Object->GetComponent<RectTransform>()->SetSize({shape->Length * m_GridLength, kThickness});
    m_Object->SetLocalEulerAngles({0, 0, shape->Degrees});
    m_Object->SetLocalPosition(Vector3(shape->Center * m_GridLength, 0));
  }
}

}  // namespace velmora
