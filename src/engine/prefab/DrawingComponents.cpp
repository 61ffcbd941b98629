/*
 * Turns the attributes of template elements into sprites, figures, models, particles, trails and
 * cameras. RegisterDrawingComponents ties each tag to a reader, and the tree builder calls the
 * readers after it has made the components, so a reader just fills in an object that is already
 * there. Readers of things that are drawn share ReadRenderer for order, tint and material and then
 * add their own attributes. Faces differ from the rest: their text is parsed into polygons, shaded
 * once and appended to the model's mesh. A value that cannot be used fails its element.
 */
#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/prefab/WorldComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Words.h"

namespace velmora {
namespace {

// There are no lights: a model's faces are shaded once, as if the sun stood here.
constexpr Vector3 kToSun{-0.48f, 0.8f, 0.36f};
// The light on a face that stands edge-on to the sun. kToSun has length 1, so the dot product with
// a unit normal runs from 0 to 1 in size and the light from 0.7 to 1.05.
constexpr float kAmbient = 0.7f;

// Uses the renderer's present values as defaults, so whatever a caller set beforehand survives
// where the attribute is absent.
void ReadRenderer(Renderer& renderer, TemplateAttributes& attributes) {
  renderer.SetSortingOrder(attributes.Get("order", renderer.SortingOrder()));
  renderer.SetTint(attributes.Get("tint", renderer.Tint()));
  renderer.SetAdditive(attributes.Get("additive", renderer.Additive()));
  if (std::string layer; attributes.Read("sorting-layer", layer)) {
    if (!SortingLayers::IsDefined(layer)) attributes.FailValue("sorting-layer");
    renderer.SetSortingLayer(std::move(layer));
  }
  if (std::string name; attributes.Read("shader", name)) {
    const auto shader = Shader::Find(name);
    if (!shader) attributes.FailValue("shader");
    renderer.SetMaterial(MakeRef<Material>(shader));
  }
  // Read after the shader, so an element that names both ends up with the named material and not
  // the one made from the shader.
  if (std::string name; attributes.Read("material", name)) {
    renderer.SetMaterial(AssetLibrary::Instance().Find<Material>(name));
    if (!renderer.SharedMaterial()) attributes.FailValue("material");
  }
}

std::vector<Ref<Sprite>> ReadFrames(TemplateAttributes& attributes) {
  std::vector<Ref<Sprite>> frames;
  for (const std::string& name : SplitWords(attributes.Get<std::string>("frames"))) {
    // The frames keep the order of the words, and a name that finds no picture fails the element
    // instead of leaving a gap in the animation.
    if (!frames.emplace_back(AssetLibrary::Instance().FindSprite(name)))
      attributes.Fail("unknown picture '" + name + "'");
  }
  return frames;
}

// Serves both Sprite and Figure elements. A picture of its own wins over the frames; without one
// the first frame is shown, and with neither the picture is left alone.
void ReadSprite(SpriteRenderer& sprite, TemplateAttributes& attributes) {
  ReadRenderer(sprite, attributes);
  sprite.SetFrames(ReadFrames(attributes));
  if (Ref<Sprite> picture; attributes.Read("sprite", picture)) {
    sprite.SetPicture(std::move(picture));
  } else if (!sprite.Frames().empty()) {
    sprite.SetPicture(sprite.Frames().front());
  }
  if (Vector2 size; attributes.Read("size", size)) sprite.SetSize(size);
  sprite.SetFlip(attributes.Get("flip-x", sprite.FlipX()), attributes.Get("flip-y", sprite.FlipY()));
  sprite.SetFacesCamera(attributes.Get("billboard", sprite.FacesCamera()));
}

// Each Pose element adds one pose to the figure. The numbers start from the defaults of
// Figure::Pose, and a pose without a name is called "Idle".
void ReadPose(Figure& figure, TemplateAttributes& attributes) {
  Figure::Pose pose{attributes.Get<std::string>("name", "Idle"), ReadFrames(attributes)};
  attributes.Read("fps", pose.FramesPerSecond);
  attributes.Read("breath", pose.Breath);
  attributes.Read("sway", pose.Sway);
  attributes.Read("period", pose.Period);
  figure.AddPose(std::move(pose));
}

// Commas and blanks separate alike: "0 0 0, 1 0 0, 0 1 0" is nine numbers and so three points,
// while ten numbers fail.
std::vector<Vector3> ParsePolygon(std::string_view text, TemplateAttributes& attributes) {
  const auto numbers = Words(text, " \t\r\n,");
  // Blank text gives no points rather than an error, so a semicolon after the last face does no
  // harm.
  if (numbers.empty()) return {};
  if (numbers.size() < 9 || numbers.size() % 3 != 0)
    attributes.Fail("a face needs three or more points of three numbers");
  std::vector<Vector3> points(numbers.size() / 3);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = TryParse<float>(numbers[i]);
    if (!number) attributes.Fail("'" + std::string(numbers[i]) + "' is no number");
    // Number 7, counted from 0, goes to point 7 / 3 = 2 as its component 7 % 3 = 1, which is y.
    points[i / 3][static_cast<int>(i % 3)] = *number;
  }
  return points;
}

// Appends the face with vertices of its own, even where it touches another face, because each
// vertex carries the shade of its face.
void AddPolygon(Mesh& mesh, const std::vector<Vector3>& points, const Color& color) {
  if (points.empty()) return;
  // Taken from the first three points alone, so the others are expected to lie in the same plane.
  const Vector3 normal = Normalized(glm::cross(points[1] - points[0], points[2] - points[0]));
  // The absolute value lights a face the same whichever way round its points run.
  const float light = Lerp(kAmbient, 1.05f, std::abs(glm::dot(normal, kToSun)));
  // Must be taken before the vertices are appended, as the triangles count from it. The fan suits
  // convex outlines: with first = 10, four points give the triangles 10, 11, 12 and 10, 12, 13.
  const auto first = static_cast<uint32_t>(mesh.Vertices.size());
  for (uint32_t i = 2; i < points.size(); ++i)
    mesh.Triangles.insert(mesh.Triangles.end(), {first, first + i - 1, first + i});
  mesh.Vertices.insert(mesh.Vertices.end(), points.begin(), points.end());
  // Growing the list fills just the new places, so the colours of earlier faces stay. This relies
  // on the mesh having one colour for each vertex. The alpha is put back because shading would
  // scale it too.
  mesh.Colors.resize(mesh.Vertices.size(), (color * light).WithAlpha(color.a));
}

void ReadFaces(MeshRenderer& model, TemplateAttributes& attributes) {
  // Several Faces elements of one model add to the same mesh; the first to be read makes it if
  // there is none.
  if (!model.Shape()) model.SetShape(MakeRef<Mesh>());
  const Color color = attributes.Get("color", Color::White());
  const bool isMirrored = attributes.Get("mirror", false);
  for (const std::string& face : Split(attributes.Get<std::string>("text"), ';')) {
    std::vector<Vector3> points = ParsePolygon(face, attributes);
    AddPolygon(*model.Shape(), points, color);
    // Flips the points in place, after the face itself has been added, so the mirrored copy gets
    // its own normal and light.
    for (Vector3& point : points) point.x = -point.x;
    if (isMirrored) AddPolygon(*model.Shape(), points, color);
  }
  // The mesh was changed behind the renderer's back, so it is told once, after the last face.
  model.MarkShapeChanged();
}

void ReadModel(MeshRenderer& model, TemplateAttributes& attributes) {
  // Set before the shared attributes are read, so that a shader or material named in the template
  // replaces it.
  model.SetMaterial(Material::Solid());
  ReadRenderer(model, attributes);
}

void ReadRange(TemplateAttributes& attributes, std::string_view name, ParticleSettings::Range& range) {
  if (Vector2 ends; attributes.Read(name, ends)) range = {ends.x, ends.y};
}

// Without an end colour the start colour fades out.
void ReadColors(TemplateAttributes& attributes, Color& start, Color& end) {
  // Read first, because the default of the end colour is built from the start colour, be it given
  // here or left as it was.
  attributes.Read("color", start);
  end = attributes.Get("end-color", start.WithAlpha(0));
}

void ReadParticles(ParticleSystem& particles, TemplateAttributes& attributes) {
  ReadRenderer(particles, attributes);
  attributes.Read("play", particles.PlaysAutomatically);
  ParticleSettings& settings = particles.Settings;
  attributes.Read("sprite", settings.Picture);
  attributes.Read("delay", settings.Delay);
  attributes.Read("duration", settings.Duration);
  attributes.Read("loop", settings.Loops);
  // A burst alone turns the steady flow off. The rate is read afterwards, so burst 20 with rate 5
  // gives both, and burst 20 by itself leaves the rate at 0.
  if (attributes.Read("burst", settings.Burst)) settings.Rate = 0;
  attributes.Read("rate", settings.Rate);
  attributes.Read("radius", settings.Radius);
  attributes.Read("box", settings.Box);
  attributes.Read("direction", settings.Direction);
  attributes.Read("spread", settings.Spread);
  attributes.Read("gravity", settings.Gravity);
  attributes.Read("drag", settings.Drag);
  attributes.Read("growth", settings.Growth);
  attributes.Read("fade-in", settings.FadeIn);
  attributes.Read("world", settings.StaysInWorld);
  attributes.Read("flat", settings.LiesFlat);
  ReadRange(attributes, "speed", settings.Speed);
  ReadRange(attributes, "life", settings.Lifetime);
  ReadRange(attributes, "size", settings.Size);
  ReadRange(attributes, "angle", settings.Angle);
  ReadRange(attributes, "spin", settings.Spin);
  ReadColors(attributes, settings.StartColor, settings.EndColor);
}

void ReadTrail(TrailRenderer& trail, TemplateAttributes& attributes) {
  ReadRenderer(trail, attributes);
  attributes.Read("life", trail.Lifetime);
  attributes.Read("width", trail.StartWidth);
  attributes.Read("end-width", trail.EndWidth);
  attributes.Read("spacing", trail.Spacing);
  attributes.Read("flat", trail.LiesFlat);
  ReadColors(attributes, trail.StartColor, trail.EndColor);
}

void ReadCamera(Camera& camera, TemplateAttributes& attributes) {
  // The presence of the attribute makes the camera orthographic; likewise it clears to a colour
  // just when a background is given.
  camera.Orthographic = attributes.Read("ortho-size", camera.OrthographicSize);
  camera.ClearsColor = attributes.Read("background", camera.BackgroundColor);
  attributes.Read("fov", camera.FieldOfView);
  attributes.Read("depth", camera.Depth);
  camera.CullingMask = 0;
  for (const std::string& word : SplitWords(attributes.Get<std::string>("sees", "0"))) {
    // A word that is no whole number goes on as -1, and a mask of 0 fails the attribute. "0 3"
    // joins the masks of layers 0 and 3; without the attribute the camera sees layer 0.
    const uint32_t mask = Layers::Mask(TryParse<int>(word).value_or(-1));
    if (mask == 0) attributes.FailValue("sees");
    camera.CullingMask |= mask;
  }
}

}  // namespace

// Pose and Faces name the component types of Figure and Model, since they fill in details of those
// components.
void RegisterDrawingComponents(TemplateComponents& components) {
  components.AddSpatial<SpriteRenderer>("Sprite", ReadSprite);
  components.AddSpatial<Figure>("Figure", ReadSprite);
  components.AddDetail<Figure>("Pose", ReadPose);
  components.AddSpatial<MeshRenderer>("Model", ReadModel);
  components.AddDetail<MeshRenderer>("Faces", ReadFaces);
  components.AddSpatial<ParticleSystem>("Particles", ReadParticles);
  components.AddSpatial<TrailRenderer>("Trail", ReadTrail);
  components.AddSpatial<Camera>("Camera", ReadCamera);
}

}  // namespace velmora
