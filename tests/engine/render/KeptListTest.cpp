#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Scene.h"
#include "engine/support/CheckedDrawing.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;

// What a list built over the last one and one built afresh must agree on, case by case: each case adds to a list
// what a frame would, `change` telling which frame it is.
struct Frame {
  const char* Name;
  std::function<void(DrawList&, bool change)> Add;
};

void Quad(DrawList& list, Rect area, Color32 tint, const DrawState& state = {}) {
  const auto corner = [&](float u, float v) {
    return Vertex{{area.Min() + area.Size() * Vector2(u, v), 0}, {u, v}, tint};
  };
  list.AddQuad(state, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

const Texture* const kInk = reinterpret_cast<const Texture*>(0x10);
const Texture* const kPaper = reinterpret_cast<const Texture*>(0x20);

// Rows of paper with ink on them, and a patch of paper in between: two batches while nothing lies across them.
void Rows(DrawList& list, float inkShift = 0) {
  list.BeginGroup({});
  for (int row = 0; row < 3; ++row) {
    const auto y = static_cast<float>(row) * 0.5f - 0.9f;
    Quad(list, {-0.9f, y, 1.8f, 0.4f}, {255, 255, 255, 255}, {.MainTexture = kPaper});
    Quad(list, {-0.8f + inkShift, y + 0.1f, 0.5f, 0.2f}, {0, 0, 0, 255}, {.MainTexture = kInk});
  }
}

class KeptListTest : public testing::Test {
 protected:
  static DrawList Built(const Frame& frame, bool change) {
    DrawList list;
    list.Reset(Matrix4(1));
    frame.Add(list, change);
    list.Finish();
    return list;
  }
};

TEST_F(KeptListTest, AListBuiltOverTheLastOneDrawsAsOneBuiltAfresh) {
  const Frame frames[] = {
      {"nothing changed", [](DrawList& list, bool) { Rows(list); }},
      {"a piece moved", [](DrawList& list, bool change) { Rows(list, change ? 1.2f : 0); }},
      {"a piece moved out of its room",
       [](DrawList& list, bool change) {
         Rows(list);
         list.SetRoom(DrawList::Room{{-0.9f, -0.9f}, {-0.5f, -0.5f}});
         Quad(list, {change ? 0.5f : -0.8f, -0.8f, 0.2f, 0.2f}, {9, 9, 9, 255}, {.MainTexture = kInk});
         list.SetRoom(std::nullopt);
         Quad(list, {-0.8f, -0.8f, 0.1f, 0.1f}, {0, 0, 0, 255}, {.MainTexture = kPaper});
       }},
      {"a piece took another picture",
       [](DrawList& list, bool change) {
         Rows(list);
         Quad(list, {0, 0, 0.1f, 0.1f}, {0, 0, 0, 255}, {.MainTexture = change ? kInk : kPaper});
       }},
      {"a piece came in the middle",
       [](DrawList& list, bool change) {
         list.BeginGroup({});
         Quad(list, {-0.9f, -0.9f, 0.2f, 0.2f}, {1, 1, 1, 255});
         if (change) Quad(list, {-0.5f, -0.5f, 1, 1}, {2, 2, 2, 255}, {.MainTexture = kInk});
         Quad(list, {0.5f, 0.5f, 0.2f, 0.2f}, {3, 3, 3, 255});
       }},
      {"the last piece went",
       [](DrawList& list, bool change) {
         Rows(list);
         if (!change) Quad(list, {0, 0, 0.1f, 0.1f}, {0, 0, 0, 255});
       }},
      {"a piece went out of view",
       [](DrawList& list, bool change) {
         Quad(list, {change ? 3.0f : 0, 0, 0.1f, 0.1f}, {0, 0, 0, 255}, {.MainTexture = kInk});
         Rows(list);
       }},
      {"a group sorts elsewhere",
       [](DrawList& list, bool change) {
         list.BeginGroup({.Order = change ? 5 : -5});
         Quad(list, {-0.5f, -0.5f, 1, 1}, {7, 7, 7, 255}, {.MainTexture = kInk});
         Rows(list);
       }},
      {"a blur came",
       [](DrawList& list, bool change) {
         Rows(list);
         if (change) list.AddBlur({});
       }},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.Name);
    DrawList patched = Built(frame, false);
    patched.BeginPatch();
    frame.Add(patched, true);
    patched.Finish();
    EXPECT_TRUE(patched.DrawsAsOther(Built(frame, true)));
    EXPECT_FALSE(patched.IsPatching());
  }
}

TEST_F(KeptListTest, AMoveInsideItsRoomLeavesTheBatchesAlone) {
  // The room lies across a row, so the paper after the ink cannot join the paper before wherever the ink goes in it.
  const DrawList::Room room{{-0.9f, -0.1f}, {-0.4f, 0.3f}};
  const auto add = [&](DrawList& list, float x) {
    Rows(list);
    list.SetRoom(room);
    Quad(list, {x, 0, 0.2f, 0.2f}, {9, 9, 9, 255}, {.MainTexture = kInk});
    list.SetRoom(std::nullopt);
    Quad(list, {-0.9f, 0.1f, 0.1f, 0.1f}, {1, 1, 1, 255}, {.MainTexture = kPaper});
  };
  DrawList list;
  list.Reset(Matrix4(1));
  add(list, -0.9f);
  // Rounded out to quarters.
  EXPECT_EQ(list.TakeReach(), (DrawList::Room{{-1, 0}, {-0.5f, 0.25f}}));
  list.Finish();
  const std::vector<DrawList::Batch> batches(list.Batches().begin(), list.Batches().end());
  EXPECT_EQ(batches.size(), 3u);

  list.BeginPatch();
  add(list, -0.65f);
  list.Finish();
  EXPECT_TRUE(std::ranges::equal(list.Batches(), batches));
  EXPECT_FLOAT_EQ(list.Vertices()[list.Vertices().size() - 5].Position.x, -0.45f);
  EXPECT_TRUE(list.DrawsAsOther([&] {
    DrawList fresh;
    fresh.Reset(Matrix4(1));
    add(fresh, -0.65f);
    fresh.Finish();
    return fresh;
  }()));
}

// Triangles added after other pieces name their own vertices, wherever the list stands: a mesh drawn after a quad. A
// triangle that names a corner the mesh does not have, in any of its three places, is left out.
TEST_F(KeptListTest, TrianglesAddedAfterAQuadIndexTheirOwnVertices) {
  DrawList list;
  list.Reset(Matrix4(1));
  Quad(list, {-0.9f, -0.9f, 0.5f, 0.5f}, {255, 255, 255, 255});
  const Color32 red{255, 0, 0, 255};
  const Vertex triangle[] = {
      {{0.1f, 0.1f, 0}, {0, 0}, red}, {{0.5f, 0.1f, 0}, {1, 0}, red}, {{0.1f, 0.5f, 0}, {0, 1}, red}};
  const uint32_t corners[] = {2, 1, 3, 0, 3, 2, 3, 1, 2, 2, 0, 1};
  list.AddTriangles({.MainTexture = kInk}, triangle, corners);
  list.Finish();
  ASSERT_EQ(list.Vertices().size(), 7u);
  EXPECT_THAT(std::vector<uint32_t>(list.Indices().begin(), list.Indices().end()),
              testing::ElementsAre(0, 1, 2, 2, 3, 0, 6, 4, 5));
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[1].State.MainTexture, kInk);
  EXPECT_EQ(list.Batches()[1].FirstIndex, 6u);
  EXPECT_EQ(list.Batches()[1].IndexCount, 3u);
}

TEST_F(KeptListTest, AWideRoomJoinsByTheOwnBounds) {
  DrawList list;
  list.Reset(Matrix4(1));
  Rows(list);
  list.SetRoom(DrawList::Room{{-1, -1}, {1, 1}});
  Quad(list, {-0.9f, 0, 0.2f, 0.2f}, {9, 9, 9, 255}, {.MainTexture = kInk});
  list.SetRoom(std::nullopt);
  Quad(list, {-0.9f, 0.8f, 0.1f, 0.1f}, {1, 1, 1, 255}, {.MainTexture = kPaper});
  list.Finish();
  // The paper at the top joins the paper below past the ink, which lies elsewhere; each batch draws all four of its
  // pieces.
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].IndexCount, 24u);
  EXPECT_EQ(list.Batches()[1].IndexCount, 24u);
  EXPECT_EQ(list.Indices().size(), 48u);
}

TEST_F(KeptListTest, AKeptSpanStandsOnlyWhereItStood) {
  DrawList list;
  list.Reset(Matrix4(1));
  Rows(list);
  const DrawList::Mark from = list.Here();
  Quad(list, {0, 0, 0.1f, 0.1f}, {5, 5, 5, 255});
  const DrawList::Span span = list.Since(from);
  list.Finish();
  const DrawList built = list;

  list.BeginPatch();
  Rows(list);
  EXPECT_TRUE(list.Keep(from, span));
  list.Finish();
  EXPECT_TRUE(list.DrawsAsOther(built));

  // Only where it stood, and only while it fits.
  list.BeginPatch();
  EXPECT_FALSE(list.Keep(from, span));
  EXPECT_FALSE(list.Keep({}, {1000, 0, 0}));
  EXPECT_TRUE(list.Keep({}, {4, 6, 1}));
  Rows(list);
  list.Finish();
  EXPECT_FALSE(list.Keep(from, span));
}

// A sprite that counts what it places, and how often its reach is asked.
struct CountedSprite : SpriteRenderer {
  VELMORA_COMPONENT(CountedSprite)
  int Submitted = 0;
  mutable int Reached = 0;

  Vector4 Reach() const override {
    ++Reached;
    return SpriteRenderer::Reach();
  }

 protected:
  void Submit(DrawList& list, const Camera& camera) override {
    ++Submitted;
    SpriteRenderer::Submit(list, camera);
  }
};
VELMORA_DEFINE_COMPONENT(CountedSprite);

// A harbour of sprites under a camera, drawn by a renderer of its own with the check on.
class KeptRendererTest : public CheckedDrawingTest {
 public:
  void SetUp() override {
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->Object().SetLocalPosition({0, 0, -10});
    m_Picture = MakeRef<Sprite>(MakeRef<Texture>(2, 2, std::vector<uint8_t>(16, 200)));
    m_Other = MakeRef<Sprite>(MakeRef<Texture>(2, 2, std::vector<uint8_t>(16, 100)));
    // The middle one from another texture: the outer two share a batch while it lies beside them.
    for (int i = 0; i < 3; ++i) {
      m_Sprites.push_back(SceneObject::Create("sprite")->AddComponent<CountedSprite>());
      m_Sprites.back()->SetPicture(i == 1 ? m_Other : m_Picture);
      m_Sprites.back()->SetSize(Vector2(1, 1));
      m_Sprites.back()->Object().SetLocalPosition({static_cast<float>(i) - 1, 0, 0});
    }
    StartChecking();
  }

  int Submitted() const {
    int count = 0;
    for (const auto& sprite : m_Sprites) count += sprite->Submitted;
    return count;
  }

  Ref<Sprite> m_Picture;
  Ref<Sprite> m_Other;
  std::vector<Handle<CountedSprite>> m_Sprites;
};

TEST_F(KeptRendererTest, OnlyWhatChangedIsPlacedAgain) {
  // The check would build every list afresh beside.
  Looks::SetChecking(false);
  for (int i = 1; i <= 5; ++i) {
    m_Sprites[1]->Object().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
    const int before = Submitted();
    EXPECT_TRUE(Frame());
    EXPECT_EQ(Submitted() - before, 1);
  }
  EXPECT_FALSE(Frame());
  // Having stood still, the one that moved is placed once more in all the room it moved in, and then kept.
  m_Sprites[2]->SetTint(Color::Red());
  EXPECT_TRUE(Frame());
  const int before = Submitted();
  m_Sprites[0]->SetTint(Color::Red());
  EXPECT_TRUE(Frame());
  EXPECT_EQ(Submitted() - before, 1);
}

// A moving camera has every list built afresh, and still a renderer beside the view is not asked, nor its reach worked
// out again, until it is marked.
TEST_F(KeptRendererTest, UnderAMovingCameraWhatLiesBesideTheViewIsAskedOnlyOnceMarked) {
  Looks::SetChecking(false);
  CountedSprite& far = *m_Sprites[2];
  far.Object().SetLocalPosition({100, 0, 0});
  std::vector<Camera*> cameras;
  Camera::All(cameras);
  ASSERT_EQ(cameras.size(), 1u);
  SceneObject& eye = cameras[0]->Object();
  Frame();
  const int submitted = far.Submitted;
  const int reached = far.Reached;
  for (int i = 1; i <= 3; ++i) {
    eye.SetLocalPosition({0.01f * static_cast<float>(i), 0, -10});
    EXPECT_TRUE(Frame());
  }
  EXPECT_EQ(far.Submitted, submitted);
  EXPECT_EQ(far.Reached, reached);
  // Moved into the view, it is asked once and drawn.
  far.Object().SetLocalPosition({1, 0, 0});
  eye.SetLocalPosition({0.05f, 0, -10});
  EXPECT_TRUE(Frame());
  EXPECT_EQ(far.Reached, reached + 1);
  EXPECT_EQ(far.Submitted, submitted + 1);
}

// A material's number is read as the frame is drawn: a new one draws the frame again from the lists as they stand,
// while a first value (the material stops being plain) and a clip's area, which the lists hold, build them again.
TEST_F(KeptRendererTest, AMaterialsNumberDrawsTheFrameAgainWithoutBuildingIt) {
  Looks::SetChecking(false);
  const Ref<Material> water = m_Sprites[0]->OwnMaterial();
  constexpr NameId kTime = "_Time";
  water->SetFloat(kTime, 1);
  Frame();
  EXPECT_FALSE(Frame());
  const int before = Submitted();
  water->SetFloat(kTime, 2);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(Submitted(), before);
  water->SetFloat(kTime, 2);
  EXPECT_FALSE(Frame());

  water->SetFloat("_Wave", 1);
  EXPECT_TRUE(Frame());
  EXPECT_GT(Submitted(), before);
  water->SetVector(Material::kClipArea, {-5, -5, 5, 5});
  Frame();
  const int clipped = Submitted();
  water->SetVector(Material::kClipArea, {-5, -5, 0, 5});
  EXPECT_TRUE(Frame());
  EXPECT_GT(Submitted(), clipped);
}

// A form's rows are taken from a pool one by one: each that leaves marks nothing of those that stay, so that they are
// not asked again.
TEST_F(KeptRendererTest, AChildThatLeavesLeavesItsSiblingsUnmarked) {
  Looks::SetChecking(false);
  const auto pool = SceneObject::Create("pool");
  for (const auto& sprite : m_Sprites) sprite->Object().SetParent(pool.Get());
  Frame();
  const std::vector<uint64_t> before = DrawSource::Marks();
  m_Sprites[2]->Object().SetParent(SceneObject::Create("row").Get());
  const std::vector<uint64_t>& after = DrawSource::Marks();
  ASSERT_EQ(after.size(), before.size());
  int marked = 0;
  for (size_t i = 0; i < after.size(); ++i) marked += after[i] != before[i] ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(Frame());
}

// Hiding or showing what holds renderers enables or disables them, which builds every list afresh: none of them is
// marked on the way, and the frames draw as fresh builds do.
TEST_F(KeptRendererTest, HidingAndShowingMarksNothingBelow) {
  const LogCapture log;
  const auto harbour = SceneObject::Create("harbour");
  for (const auto& sprite : m_Sprites) sprite->Object().SetParent(harbour.Get());
  Frame();
  const uint64_t marks = DrawSource::MarkCount();
  for (const bool shown : {false, true}) {
    harbour->SetActive(shown);
    EXPECT_EQ(DrawSource::MarkCount(), marks);
    EXPECT_TRUE(Frame());
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A source that stands unless it is marked, and counts the times it is asked to draw.
struct CountedSource : DrawSource {
  VELMORA_COMPONENT(CountedSource)
  int Asked = 0;

  uint8_t Stands() const override { return kStandsUnlessMarked | kNotInOverlay; }
  void Draw(DrawList& list, const Camera* camera) override {
    ++Asked;
    if (!camera) return;
    list.BeginGroup({});
    list.AddQuad({}, {Vertex{{0, 0, 0}}, Vertex{{0, 1, 0}}, Vertex{{1, 1, 0}}, Vertex{{1, 0, 0}}});
  }
};
VELMORA_DEFINE_COMPONENT(CountedSource);

TEST_F(KeptRendererTest, ASourceThatStandsIsNotAskedUntilItIsMarked) {
  // The check would build every list afresh beside.
  Looks::SetChecking(false);
  const auto source = SceneObject::Create("source")->AddComponent<CountedSource>();
  Frame();
  const int asked = source->Asked;
  for (int i = 1; i <= 4; ++i) {
    m_Sprites[1]->Object().SetLocalPosition({0, 0.1f * static_cast<float>(i), 0});
    m_Sprites[2]->SetTint(Color::Red().WithAlpha(0.1f * static_cast<float>(i)));
    EXPECT_TRUE(Frame());
  }
  EXPECT_EQ(source->Asked, asked);
  // Once marked, it is asked for the camera's list and not for the overlay's.
  source->MarkStale();
  m_Sprites[1]->Object().SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(Frame());
  EXPECT_EQ(source->Asked, asked + 1);
}

// Disabling a source leaves a hole that the next read sweeps out: the rest keep their order and their marks.
TEST_F(KeptRendererTest, DisabledSourcesLeaveTheRestInOrderWithTheirMarks) {
  std::vector<Handle<CountedSource>> sources;
  for (int i = 0; i < 6; ++i) sources.push_back(SceneObject::Create("source")->AddComponent<CountedSource>());
  const auto indexOf = [](const DrawSource* source) {
    const auto& all = DrawSource::All();
    return std::ranges::find(all, source) - all.begin();
  };
  const auto first = indexOf(sources[0].Get());
  sources[1]->SetEnabled(false);
  sources[3]->SetEnabled(false);
  sources[4]->MarkStale();
  const uint64_t marked = DrawSource::MarkCount();
  sources[1]->SetEnabled(true);

  const auto& all = DrawSource::All();
  ASSERT_EQ(all.size(), static_cast<size_t>(first) + 5);
  EXPECT_THAT(
      std::vector(all.begin() + first, all.end()),
      testing::ElementsAre(sources[0].Get(), sources[2].Get(), sources[4].Get(), sources[5].Get(), sources[1].Get()));
  EXPECT_EQ(DrawSource::Marks().at(indexOf(sources[4].Get())), marked);
  sources[5]->MarkStale();
  EXPECT_EQ(DrawSource::Marks().at(indexOf(sources[5].Get())), DrawSource::MarkCount());
  sources[3]->Object().Destroy();
  EXPECT_EQ(DrawSource::All().size(), static_cast<size_t>(first) + 5);
}

// Each change must show in the next frame, and the check compares the list built over the last with one afresh.
TEST_F(KeptRendererTest, EveryChangeToWhatARendererDrawsShowsInTheNextFrame) {
  const struct {
    const char* Change;
    std::function<void(KeptRendererTest&)> Make;
  } cases[] = {
      {"move",
       [](KeptRendererTest& t) {
         t.m_Sprites[0]->Object().SetLocalPosition({0, 2, 0});
       }},
      {"turn",
       [](KeptRendererTest& t) {
         t.m_Sprites[0]->Object().SetLocalEulerAngles({0, 0, 30});
       }},
      {"move of a parent",
       [](KeptRendererTest& t) {
         const auto parent = SceneObject::Create("parent");
         t.m_Sprites[2]->Object().SetParent(parent.Get());
         t.Frame();
         parent->SetLocalPosition({0, -1, 0});
       }},
      {"a sibling left",
       [](KeptRendererTest& t) {
         const auto parent = SceneObject::Create("parent");
         for (const auto& sprite : t.m_Sprites) sprite->Object().SetParent(parent.Get());
         t.Frame();
         const auto row = SceneObject::Create("row");
         t.m_Sprites[1]->Object().SetParent(row.Get());
         row->SetLocalPosition({0, 1, 0});
       }},
      {"tint", [](KeptRendererTest& t) { t.m_Sprites[0]->SetTint(Color::Red()); }},
      {"clear", [](KeptRendererTest& t) { t.m_Sprites[0]->SetTint(Color::Clear()); }},
      {"picture", [](KeptRendererTest& t) { t.m_Sprites[0]->SetPicture(nullptr); }},
      {"size", [](KeptRendererTest& t) { t.m_Sprites[0]->SetSize(Vector2(2, 1)); }},
      {"flip", [](KeptRendererTest& t) { t.m_Sprites[0]->SetFlip(true, false); }},
      {"order", [](KeptRendererTest& t) { t.m_Sprites[0]->SetSortingOrder(-4); }},
      {"additive", [](KeptRendererTest& t) { t.m_Sprites[0]->SetAdditive(true); }},
      {"clip",
       [](KeptRendererTest& t) {
         t.m_Sprites[0]->SetClip(Rect{0, 0, 1, 1});
       }},
      {"layer", [](KeptRendererTest& t) { t.m_Sprites[0]->Object().SetLayer(Layers::kUI); }},
      {"out of view",
       [](KeptRendererTest& t) {
         t.m_Sprites[0]->Object().SetLocalPosition({90, 0, 0});
       }},
      {"hidden", [](KeptRendererTest& t) { t.m_Sprites[0]->Object().SetActive(false); }},
      {"added",
       [](KeptRendererTest& t) {
         t.m_Sprites.push_back(SceneObject::Create("sprite")->AddComponent<CountedSprite>());
         t.m_Sprites.back()->SetPicture(t.m_Picture);
       }},
      {"move of an interface that it was moved into",
       [](KeptRendererTest& t) {
         const auto panel = SceneObject::Create("panel");
         panel->AddComponent<RectTransform>();
         t.m_Sprites[0]->Object().SetParent(panel.Get());
         t.Frame();
         panel->SetLocalPosition({0, 1, 0});
       }},
      {"move of a parent that became part of an interface",
       [](KeptRendererTest& t) {
         const auto parent = SceneObject::Create("parent");
         t.m_Sprites[0]->Object().SetParent(parent.Get());
         t.Frame();
         parent->AddComponent<RectTransform>();
         t.Frame();
         parent->SetLocalPosition({0, 1, 0});
       }},
      {"a figure's breath",
       [](KeptRendererTest& t) {
         const auto figure = t.m_Sprites[1]->Object().AddComponent<Figure>();
         figure->SetPicture(t.m_Picture);
         figure->AddPose({.Name = "idle", .Breath = 0.1f, .Period = 1});
         t.Frame();
         t.Frame();
       }},
  };
  // And again while the middle sprite moves in every frame, and counts as moving.
  for (const bool moving : {false, true}) {
    for (const auto& [change, make] : cases) {
      SCOPED_TRACE(testing::Message() << change << (moving ? ", moving" : ""));
      SceneTree::Instance().Clear();
      SceneTree::Instance().FreeDestroyed();
      m_Sprites.clear();
      SetUp();
      if (moving) {
        for (int i = 1; i <= 4; ++i) {
          m_Sprites[1]->Object().SetLocalPosition({0, 0.01f * static_cast<float>(i), 0});
          Frame();
        }
      }
      const LogCapture log;
      make(*this);
      EXPECT_TRUE(Frame());
      m_Sprites[2]->Object().SetLocalPosition({1, 0.5f, 0});
      Frame();
      EXPECT_THAT(log.Errors(), IsEmpty());
    }
  }
}

// Once it has moved in three frames in a row, it is joined into batches by the room it moved in: the frame in which
// that starts, and each frame in which the room grows, is built again, even in a frame that would draw nothing.
TEST_F(KeptRendererTest, ARendererThatMovesAndStopsDrawsAsAFreshBuild) {
  const LogCapture log;
  for (int i = 1; i <= 3; ++i) {
    m_Sprites[1]->Object().SetLocalPosition({0, 0.2f * static_cast<float>(i), 0});
    EXPECT_TRUE(Frame());
  }
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  for (int i = 4; i <= 8; ++i) {
    m_Sprites[1]->Object().SetLocalPosition({0, 0.2f * static_cast<float>(i), 0});
    Frame();
  }
  Frame();
  m_Sprites[0]->SetTint(Color::Red());
  Frame();
  Frame();
  m_Sprites[2]->SetTint(Color::Red());
  Frame();
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(KeptRendererTest, TheCheckFindsARendererThatChangedWithoutAMark) {
  const LogCapture log;
  // A picture changed in place, behind the back of the sprite that shows it, while another sprite moves.
  m_Picture->Border = Vector4(0.5f);
  m_Sprites[2]->Object().SetLocalPosition({1, 0.5f, 0});
  Frame();
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("built over the last one differs")));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
