/*
 * Builds a prefab's object tree from a template, given as text that is expanded now or as packed
 * bytes that were expanded earlier. Both ways meet in Prefab::Build, which makes the root object
 * and lets TreeBuilder fill it. The builder works in two passes: Shape walks the elements and
 * makes objects and components, and then the components read their attributes. Layer, ink and
 * reference collector pass from parent to child on the way down. Packed bytes are first checked
 * against the files they were expanded from.
 */
#include "engine/prefab/Prefab.h"

#include <deque>

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/PackedTemplate.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/prefab/TemplateExpander.h"
#include "engine/prefab/TemplateLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {
namespace {

std::vector<std::string> KeysOf(TemplateAttributes& attributes) {
  std::string list;
  if (!attributes.Read("key", list)) return {};
  return SplitKeys(list);
}

// Tells elements placed in the world from those of the interface, which get a rectangle. An
// unknown tag counts as interface here; it fails later, when its component is to be made.
bool IsSpatialTag(std::string_view tag) {
  const auto* kind = TemplateComponents::Instance().Find(tag);
  return tag == "Node" || (kind && kind->IsSpatial);
}

void ReadNodeTransform(SceneObject& object, TemplateAttributes& attributes) {
  object.SetLocalPosition(attributes.Get<Vector3>("pos"));
  object.SetLocalEulerAngles(attributes.Get<Vector3>("rotate"));
  // The default is one on each axis, so that an element without the attribute keeps its size.
  object.SetLocalScale(attributes.Get("scale", Vector3(1)));
}

// What an element's components are, in one pass. The rectangle, which every element of the interface has, is neither.
struct Roles {
  // The first graphic on the object, or null.
  Graphic* Drawing = nullptr;
  // Whether some component handles pointer or drag events.
  bool IsControl = false;
};

Roles RolesOf(const SceneObject& object) {
  Roles roles;
  for (const auto& component : object.ComponentSpan()) {
    if (!roles.Drawing) roles.Drawing = CastComponent<Graphic>(component.get());
    roles.IsControl =
        roles.IsControl || ComponentIs<IPointerHandler>(*component) || ComponentIs<IDragHandler>(*component);
  }
  return roles;
}

// Sees the components made from the tag and from "with", as they exist by now; those of child
// elements that join this object come later and do not count.
void AddBackground(SceneObject& object, TemplateAttributes& attributes) {
  const auto [drawing, isControl] = RolesOf(object);
  const bool isDrawn = attributes.Has("bg") || attributes.Has("tint");
  if (auto* own = drawing) {
    // An element that draws by itself gets no extra image, and it takes part in raycasts by
    // default only if it is a control.
    own->RaycastTarget = attributes.Get("raycast", isControl);
  } else if (isDrawn || isControl || attributes.Get("raycast", false)) {
    // Made through the registered kind but not queued for reading, so its attributes are applied
    // right here.
    const auto* kind = TemplateComponents::Instance().Find("Image");
    auto& image = dynamic_cast<Image&>(kind->Create(object));
    image.SetIsBackground(true);
    image.SetSprite(attributes.Get<Ref<Sprite>>("bg"));
    image.SetColor(attributes.Get("tint", Color::White()));
    // A tint without a picture asks for a plain coloured area. A control with neither still gets
    // the image, as something for the pointer to hit.
    image.SetDrawsWithoutSprite(!image.GetSprite() && attributes.Has("tint"));
    image.RaycastTarget = attributes.Get("raycast", true);
    image.SetBorderScale(attributes.Get("border-scale", image.BorderScale()));
  }
}

void AddGrouping(SceneObject& object, TemplateAttributes& attributes) {
  // The group is added just when one of its attributes is present; the others then keep the
  // component's defaults.
  if (attributes.Has("alpha") || attributes.Has("interactable") || attributes.Has("blocks")) {
    const auto group = object.AddComponent<CanvasGroup>();
    group->SetAlpha(attributes.Get("alpha", group->Alpha()));
    group->SetInteractable(attributes.Get("interactable", group->Interactable()));
    attributes.Read("blocks", group->BlocksRaycasts);
  }
  if (attributes.Get("clip", false)) object.GetOrAddComponent<Mask>();
  if (attributes.Has("order") || attributes.Has("sorting-layer")) {
    const auto canvas = object.GetOrAddComponent<Canvas>();
    // A sorting layer without an order still makes the canvas sort by itself, at order 0.
    canvas->SortAt(attributes.Get("order", 0));
    if (std::string layer; attributes.Read("sorting-layer", layer)) {
      if (!SortingLayers::IsDefined(layer)) attributes.FailValue("sorting-layer");
      canvas->SetSortingLayer(std::move(layer));
    }
  }
}

// Makes all objects and components first, and then lets the components read their attributes, so that any of them can
// refer to any other.
class TreeBuilder {
 public:
  explicit TreeBuilder(const Theme& colors) : m_Colors(colors) {}

  void Build(const TemplateNode& node, SceneObject& root) {
    // The root gets a collector whatever its attributes say, so there is one to take the first
    // keys.
    Shape(node, root, {.Collector = root.AddComponent<ReferenceCollector>().Get()});
    for (const auto& [kind, component, attributes] : m_Unread) kind->Read(*component, *attributes);
    // Comes after all the reading, since an attribute may be meant for any component of its
    // element.
    for (const TemplateAttributes& attributes : m_Attributes) attributes.CheckAllRead();
  }

 private:
  // Handed down by value, so a change made in one element reaches its descendants but not its
  // siblings.
  struct Inherited {
    ReferenceCollector* Collector = nullptr;
    Color Ink = Color::White();
  };

  // A component that exists but has not read its attributes. It owns none of the three.
  struct Unread {
    const TemplateComponents::Kind* Kind;
    Component* Created;
    TemplateAttributes* Attributes;
  };

  static Unread Create(const std::string& name, SceneObject& object, TemplateAttributes& attributes) {
    const auto* kind = TemplateComponents::Instance().Find(name);
    if (!kind) attributes.Fail("unknown component '" + name + "'");
    return {kind, &kind->Create(object), &attributes};
  }

  void Shape(const TemplateNode& node, SceneObject& object, Inherited inherited) {
    // The reference stays good while the children add more entries, as a deque does not move its
    // elements when it grows at the end.
    TemplateAttributes& attributes = m_Attributes.emplace_back(node, m_Colors, object);
    Identify(object, attributes, inherited);
    // Stored in both places: in the attributes for this element's own components, and in the
    // inherited values for its children.
    attributes.Ink = inherited.Ink = attributes.Get("ink", inherited.Ink);

    const bool isSpatial = IsSpatialTag(node.Tag);
    // Added before the other components, so the rectangle is there when they are made.
    if (!isSpatial) object.AddComponent<RectTransform>();
    std::vector<Unread> components;
    // Node and the container tags stand for an object alone and bring no component.
    if (node.Tag != "Node" && !IsContainerTag(node.Tag)) components.push_back(Create(node.Tag, object, attributes));
    for (const std::string& name : SplitWords(attributes.Get<std::string>("with"))) {
      components.push_back(Create(name, object, attributes));
    }
    if (isSpatial) {
      ReadNodeTransform(object, attributes);
    } else {
      // Has to follow the creation of the components, because the background depends on which of
      // them draw or handle the pointer.
      ShapeRectangle(node.Tag, object, attributes);
    }

    for (const TemplateNode& child : node.Children) AddChild(child, object, inherited, components);
    // Queued after the children have been shaped, so components of child objects read before those
    // of their parent. Within one object the order is the tag, "with", then joined elements as
    // they stand, which is why clips are read before transitions that follow them.
    m_Unread.insert(m_Unread.end(), components.begin(), components.end());
  }

  // The keys of an element with a collector of its own go to the collector above it.
  static void Identify(SceneObject& object, TemplateAttributes& attributes, Inherited& inherited) {
    const auto keys = KeysOf(attributes);
    // Done before the switch to an own collector below, so the keys land in the outer one.
    for (const std::string& key : keys) inherited.Collector->Data.push_back({key, &object});
    // Without a name the first key serves, and without keys the object keeps the name it was
    // created with.
    object.SetName(attributes.Get("name", keys.empty() ? object.Name() : keys.front()));
    if (attributes.Get("collector", false)) inherited.Collector = object.GetOrAddComponent<ReferenceCollector>().Get();
    object.SetLayer(attributes.Get("layer", object.Layer()));
    object.SetTag(attributes.Get("tag", object.Tag()));
    object.SetActive(attributes.Get("active", true));
  }

  static void ShapeRectangle(const std::string& tag, SceneObject& object, TemplateAttributes& attributes) {
    ReadLayout(*RectTransform::Of(object), tag, attributes);
    object.SetLocalEulerAngles({0, 0, attributes.Get("rotate", 0.0f)});
    // The interface scales in two directions; depth stays at 1.
    object.SetLocalScale(Vector3(attributes.Get("scale", Vector2(1)), 1));
    AddBackground(object, attributes);
    AddGrouping(object, attributes);
  }

  // Handles three cases: an element that becomes a child object, one that adds a component to the
  // parent, and an Asset that merely records a picture under its keys.
  void AddChild(const TemplateNode& node, SceneObject& parent, const Inherited& inherited,
                std::vector<Unread>& parentComponents) {
    const auto* kind = TemplateComponents::Instance().Find(node.Tag);
    if (node.Tag != "Add" && node.Tag != "Asset" && !(kind && kind->JoinsParent)) {
      const auto child = SceneObject::Create(node.Tag, &parent);
      // Set before Shape, where the present layer is the default, so children follow their parent
      // unless they name a layer.
      child->SetLayer(parent.Layer());
      return Shape(node, *child, inherited);
    }
    TemplateAttributes& attributes = m_Attributes.emplace_back(node, m_Colors, parent);
    attributes.Ink = inherited.Ink;
    if (!node.Children.empty()) attributes.Fail("<" + node.Tag + "> cannot hold elements");
    if (node.Tag != "Asset") {
      // "Add" names its component in an attribute; a tag that joins its parent is itself the name.
      const std::string component = node.Tag == "Add" ? attributes.Get<std::string>("component") : node.Tag;
      parentComponents.push_back(Create(component, parent, attributes));
      return;
    }
    for (const std::string& key : KeysOf(attributes)) {
      // The same picture is entered once for each key, in the collector in force at the parent.
      inherited.Collector->Data.push_back({.Key = key, .BoundAsset = attributes.Get<Ref<Sprite>>("sprite")});
    }
  }

  const Theme& m_Colors;
  // Holds the attributes until Build is over; the queue and Shape keep pointers and references to
  // them.
  std::deque<TemplateAttributes> m_Attributes;
  std::vector<Unread> m_Unread;
};

// An expansion is only as good as the files it was made from: a theme or an included template that has changed since
// would give another tree.
void CheckInputs(const PackedTemplate& packed, const std::string& fileName) {
  for (const PackedTemplate::Input& input : packed.Inputs) {
    const auto digest = AssetLibrary::Instance().FindDigest(input.Name);
    if (!digest) throw FormatError(Format("'{0}' was expanded with '{1}', which is missing.", fileName, input.Name));
    // Size and checksum both have to match; the first file that differs ends the load.
    if (*digest != input.Digest) {
      throw FormatError(
          Format("'{0}' was expanded with another '{1}' than there is: pack the content again.", fileName, input.Name));
    }
  }
}

}  // namespace

Ref<Prefab> Prefab::FromText(std::string_view xml, const std::string& fileName) {
  return Build(ExpandTemplate(fileName, xml), fileName);
}

Ref<Prefab> Prefab::FromPacked(std::string_view bytes, const std::string& fileName) {
  const PackedTemplate packed = PackedTemplate::Read(bytes);
  // Done before anything is built, so a stale expansion leaves no objects behind.
  CheckInputs(packed, fileName);
  return Build(packed.Expanded, fileName);
}

Ref<Prefab> Prefab::Build(const ExpandedTemplate& expanded, const std::string& fileName) {
  // Named after the file without folder and extension: "ui/Shop.xml" gives "Shop".
  const auto root = SceneObject::CreateTemplate(std::filesystem::path(fileName).stem());
  // Set before the tree is built, so that the whole interface inherits the layer, except where an
  // element names another.
  if (!IsSpatialTag(expanded.Root.Tag)) root->SetLayer(Layers::kUI);
  TreeBuilder(expanded.Colors).Build(expanded.Root, *root);
  return MakeRef<Prefab>(root);
}

}  // namespace velmora
