#include <gmock/gmock.h>
#include <zlib.h>

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Stands in for a canvas: it draws what the test tells it to on the overlay.
struct Sketch : DrawSource {
  VELMORA_COMPONENT(Sketch)
  void Draw(DrawList& list, const Camera* camera) override {
    if (!camera) Paint(list);
  }
  std::function<void(DrawList&)> Paint;
};
VELMORA_DEFINE_COMPONENT(Sketch);

void Fill(DrawList& list, Rect area, Color32 color, const DrawState& state = {}) {
  const auto corner = [&](float u, float v) {
    return Vertex{{area.Min() + area.Size() * Vector2(u, v), 0}, {u, v}, color};
  };
  list.AddQuad(state, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

Ref<Texture> RedOverBlue() {
  auto texture = MakeRef<Texture>(1, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
  texture->Smooth = false;
  return texture;
}

constexpr int kPackedRows = 130;

// Red over blue as a package holds it: taller than the bands that the renderer unpacks it in, with the edge inside one.
// A short one ends after the red.
Ref<Texture> PackedRedOverBlue(bool isShort = false) {
  constexpr int kRows = kPackedRows;
  std::vector<uint8_t> pixels;
  for (int row = 0; row < kRows; ++row) {
    const std::array<uint8_t, 4> color =
        row < kRows / 2 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 255, 255};
    pixels.insert(pixels.end(), color.begin(), color.end());
  }
  if (isShort) pixels.resize(pixels.size() / 2);
  auto deflated = std::make_shared<std::string>(compressBound(pixels.size()), '\0');
  uLongf size = deflated->size();
  compress(reinterpret_cast<Bytef*>(deflated->data()), &size, pixels.data(), pixels.size());
  deflated->resize(size);
  auto texture = Texture::FromPacked(1, kRows, *deflated, deflated);
  texture->Smooth = false;
  return texture;
}

class DrawingTest : public testing::Test {
 protected:
  void Paint(std::function<void(DrawList&)> paint) {
    SceneObject::Create("sketch")->AddComponent<Sketch>()->Paint = std::move(paint);
  }
  static Handle<Camera> AddCamera() {
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->Object().SetLocalPosition({0, 0, -10});
    return camera;
  }
  // One white particle, still where it is born, of a life of four seconds; the test gives its size and colours and
  // plays it.
  static Handle<ParticleSystem> AddStillParticle() {
    const auto glow = SceneObject::Create("glow")->AddComponent<ParticleSystem>();
    glow->Settings.Picture = MakeRef<Sprite>(MakeRef<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}));
    glow->Settings.Loops = false;
    glow->Settings.Rate = 0;
    glow->Settings.Burst = 1;
    glow->Settings.Speed = {0, 0};
    glow->Settings.Lifetime = {4, 4};
    return glow;
  }

  static Handle<SpriteRenderer> AddSprite(Color tint = Color::White()) {
    const auto sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetPicture(MakeRef<Sprite>(RedOverBlue()));
    sprite->SetSize(Vector2(4, 4));
    sprite->SetTint(tint);
    return sprite;
  }

  // Room in the driver for two packed pictures and the small ones, so that a third goes over it.
  static constexpr size_t kPictureBudget = 2 * kPackedRows * 4 + 64;

  LogCapture m_Log;
  Engine m_Engine{{.Headless = true, .Size = {100, 100}, .PictureBudgetBytes = kPictureBudget}};
};

TEST_F(DrawingTest, SpritesStandUprightSortedByOrderAndSeenByLayer) {
  AddCamera()->CullingMask = Layers::Mask(Layers::kDefault);
  AddSprite()->SetSortingOrder(2);
  AddSprite(Color::Black())->SetSortingOrder(1);
  const auto unseen = AddSprite(Color::Black());
  unseen->SetSortingOrder(3);
  unseen->Object().SetLayer(Layers::kUI);

  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(50, 60), kRed);
  EXPECT_EQ(shot.At(50, 40), kBlue);
  EXPECT_EQ(shot.At(50, 75), kBlack);
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
}

TEST_F(DrawingTest, ALayerOutranksAnyOrderAndAnUnknownLayerIsRefused) {
  AddCamera();
  AddSprite(Color::Black())->SetSortingLayer("Tips");
  AddSprite()->SetSortingOrder(30000);
  const auto pop = AddSprite();
  pop->SetSortingLayer("CommonPop");
  pop->SetSortingOrder(-5);

  EXPECT_EQ(m_Engine.Capture().At(50, 60), kBlack);
  EXPECT_THROW(pop->SetSortingLayer("Tip"), ClientCoreException);
  EXPECT_EQ(pop->SortingLayer(), "CommonPop");
}

TEST_F(DrawingTest, APackedPictureStandsUprightAndKeepsNoPixelsOnceDrawn) {
  AddCamera();
  const Ref<Texture> texture = PackedRedOverBlue();
  AddSprite()->SetPicture(MakeRef<Sprite>(texture));

  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(50, 60), kRed);
  EXPECT_EQ(shot.At(50, 40), kBlue);
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
  EXPECT_EQ(texture->HeldPixelBytes(), 0);
  // Asked for again, the pixels are unpacked afresh.
  EXPECT_EQ(texture->Pixels()[texture->Pixels().size() - 2], 255);
}

// Pictures that stay out of sight, as a closed form's do, keep their copies in the driver while these fit the budget;
// over it, those drawn longest ago are let go first, and all that are out of sight when memory runs short. One that is
// on the screen is never let go, and one that was is unpacked again when it comes back.
TEST_F(DrawingTest, OverTheBudgetThePicturesDrawnLongestAgoAreLetGoAndDrawTheSameWhenTakenAgain) {
  AddCamera();
  std::vector<Ref<Texture>> textures;
  std::vector<Handle<SpriteRenderer>> sprites;
  for (int i = 0; i < 3; ++i) {
    textures.push_back(PackedRedOverBlue());
    sprites.push_back(AddSprite());
    sprites.back()->SetPicture(MakeRef<Sprite>(textures.back()));
  }
  const auto waitSeconds = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      m_Engine.Step(1);
      m_Engine.Capture();
    }
  };
  const auto held = [&] {
    std::vector<bool> holds;
    for (const auto& texture : textures) holds.push_back(texture->Gpu->HoldsPixels());
    return holds;
  };
  m_Engine.Capture();
  waitSeconds(3);
  EXPECT_THAT(held(), testing::ElementsAre(true, true, true)) << "over the budget, but all on the screen";
  EXPECT_EQ(m_Engine.PicturesTakenAgain(), 0);
  sprites[0]->Object().SetActive(false);
  waitSeconds(1);
  sprites[1]->Object().SetActive(false);
  waitSeconds(3);
  EXPECT_THAT(held(), testing::ElementsAre(false, true, true)) << "the first out of sight goes, and that is enough";
  Application::Instance().OnLowMemory.Invoke();
  waitSeconds(1);
  EXPECT_THAT(held(), testing::ElementsAre(false, false, true)) << "short of memory";

  sprites[2]->Object().SetActive(false);
  sprites[0]->Object().SetActive(true);
  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(50, 60), kRed);
  EXPECT_EQ(shot.At(50, 40), kBlue);
  EXPECT_TRUE(textures[0]->Gpu->HoldsPixels());
  EXPECT_EQ(m_Engine.PicturesTakenAgain(), 1);
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
}

// One drawn by the interface and then shrunk by a camera is taken again with smaller levels.
TEST_F(DrawingTest, APictureShrunkAfterTheInterfaceDrewItDrawsTheSame) {
  AddCamera();
  const auto sprite = AddSprite();
  // On a strip of the overlay, which draws at its own size, first, and then shrunk by the camera as well.
  const Ref<Texture> smooth = PackedRedOverBlue();
  smooth->Smooth = true;
  sprite->SetPicture(MakeRef<Sprite>(smooth));
  sprite->Object().SetActive(false);
  Paint([&](DrawList& list) { Fill(list, {0, 0, 20, 100}, {255, 255, 255, 255}, {.MainTexture = smooth.Get()}); });
  const auto expectStrip = [](const Snapshot& shot) {
    EXPECT_EQ(shot.At(10, 90), kRed);
    EXPECT_EQ(shot.At(10, 10), kBlue);
  };
  expectStrip(m_Engine.Capture());
  sprite->Object().SetActive(true);
  const Snapshot shot = m_Engine.Capture();
  expectStrip(shot);
  EXPECT_EQ(shot.At(50, 60), kRed);
  EXPECT_EQ(shot.At(50, 40), kBlue);
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
}

TEST_F(DrawingTest, AShortPictureIsReportedAndDrawsWhatItHolds) {
  AddCamera();
  AddSprite()->SetPicture(MakeRef<Sprite>(PackedRedOverBlue(true)));

  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(50, 60), kRed);
  EXPECT_EQ(shot.At(50, 40), kBlack);
  EXPECT_TRUE(m_Log.Contains("is damaged"));
}

TEST_F(DrawingTest, PiecesJoinAnEarlierBatchOnlyWhenNothingLiesBetween) {
  const auto glyphs = RedOverBlue();
  bool covered = false;
  Paint([&](DrawList& list) {
    for (float y = 0; y < 100; y += 10) {
      Fill(list, {0, y, 100, 10}, kGreen);
      Fill(list, {10, y + 2, 30, 6}, {}, {.MainTexture = glyphs.Get()});
    }
    if (covered) Fill(list, {0, 0, 100, 50}, kBlack);
  });
  m_Engine.Step(0.1f);
  EXPECT_EQ(m_Engine.LastFrame().DrawCalls, 2);
  covered = true;
  EXPECT_EQ(m_Engine.Capture().At(20, 7), kBlack);
  EXPECT_EQ(m_Engine.LastFrame().DrawCalls, 3);
}

TEST_F(DrawingTest, ClipsAndMasksCutWhatTheyHold) {
  Paint([](DrawList& list) {
    Fill(list, {0, 0, 100, 100}, kRed, {.Clip = Rect{0, 0, 20, 20}});
    Fill(list, {40, 40, 20, 20}, {}, {.Mask = MaskOp::Push});
    Fill(list, {0, 0, 100, 100}, kGreen, {.MaskDepth = 1});
    Fill(list, {40, 40, 20, 20}, {}, {.MaskDepth = 1, .Mask = MaskOp::Pop});
    Fill(list, {0, 0, 100, 100}, kBlue, {.MaskDepth = 1});
  });
  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(10, 10), kRed);
  EXPECT_EQ(shot.At(30, 30), kBlack);
  EXPECT_EQ(shot.At(50, 50), kGreen);
}

TEST_F(DrawingTest, ABlurSoftensOnlyWhatLiesBehindIt) {
  Paint([](DrawList& list) {
    Fill(list, {0, 0, 50, 100}, kRed);
    list.AddBlur({});
    Fill(list, {0, 0, 50, 20}, kGreen);
  });
  const Snapshot shot = m_Engine.Capture();
  EXPECT_THAT(shot.At(54, 60).r, testing::AllOf(testing::Gt(30), testing::Lt(200)));
  EXPECT_EQ(shot.At(49, 10), kGreen);
  // A blur reaches a share of the view; what lies farther from the red takes none of it.
  for (const int x : {85, 95}) EXPECT_EQ(shot.At(x, 60), kBlack) << x;
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatTheOverlayShows) {
  const auto texture = MakeRef<RenderTexture>(64, 64);
  AddCamera()->TargetTexture = texture;
  AddSprite();
  Paint([&](DrawList& list) { Fill(list, {0, 0, 50, 50}, {}, {.MainTexture = texture.Get()}); });
  const Snapshot shot = m_Engine.Capture();
  EXPECT_EQ(shot.At(25, 30), kRed);
  EXPECT_EQ(shot.At(25, 20), kBlue);
  EXPECT_EQ(shot.At(50, 60), kBlack);
}

TEST_F(DrawingTest, AMaterialOverridesItsShadersDefaults) {
  constexpr std::string_view kSource = R"(
    uniform vec3 _Color = vec3(0, 1, 0);
    void main() { o_Color = vec4(_Color, 1.0); })";
  const auto material = MakeRef<Material>(MakeRef<Shader>("Flat", kSource, "Flat.shader"));
  AddCamera();
  AddSprite()->SetMaterial(material);
  EXPECT_EQ(m_Engine.Capture().At(50, 50), kGreen);
  material->SetColor("_Color", Color::Red());
  EXPECT_EQ(m_Engine.Capture().At(50, 50), kRed);
}

// A material's mistake names its file and its line, counting the comments and the blank lines before it; settings of
// one value and of four are no mistake.
TEST_F(DrawingTest, AMaterialsMistakeNamesItsFileAndLine) {
  EXPECT_EQ(Material::FromText("shader Default\nqueue 2450\n", "Deck.mat")->RenderQueue(), 2450);
  // A setting of four values, each to its own part.
  AssetLibrary::Instance().Add("Assets/Res/Shaders/Tinted.shader", MakeRef<TextAsset>(R"(
    uniform vec4 _Tint = vec4(0, 0, 0, 1);
    void main() { o_Color = _Tint; })"));
  AddCamera();
  AddSprite()->SetMaterial(Material::FromText("shader Tinted\n_Tint 0 0 1 1\n", "Sky.mat"));
  EXPECT_EQ(m_Engine.Capture().At(50, 50), kBlue);
  try {
    (void)Material::FromText("# the harbour's water\n\nshader Nowhere\n", "Harbour.mat");
    ADD_FAILURE() << "no mistake found";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(), "Harbour.mat:3: there is no shader 'Nowhere'");
  }
}

TEST_F(DrawingTest, BrokenShadersAreReportedAndDrawNothing) {
  EXPECT_THAT([] { Shader("Bad", "\n#pragma blend Sideways", "Bad.shader"); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("Bad.shader:2")));
  AddCamera();
  AddSprite()->SetMaterial(MakeRef<Material>(MakeRef<Shader>("Bad", "void main() { nonsense }", "Bad.shader")));
  EXPECT_EQ(m_Engine.Capture().At(50, 50), kBlack);
  EXPECT_TRUE(m_Log.Contains("'Bad' does not compile"));
}

TEST_F(DrawingTest, AScreenPointAndItsRayAgreeWithTheProjection) {
  const auto camera = AddCamera();
  camera->Orthographic = false;
  camera->Object().SetLocalPosition({3, 10, -8});
  camera->Object().SetLocalEulerAngles({45, 0, 0});
  const Vector3 buoy(5, 0, 4);
  const Vector2 screen = camera->WorldToScreenPoint(buoy);
  const Ray ray = camera->ScreenPointToRay(screen);
  EXPECT_LT(glm::distance(ray.PointAt(*Plane().Raycast(ray)), buoy), 1e-3f);
  const Vector4 projected = camera->ViewProjection() * Vector4(buoy, 1);
  EXPECT_LT(glm::distance((Vector2(projected) / projected.w + 1.0f) * 50.0f, screen), 1e-2f);
}

// Where the lens puts a point, worked out by hand: a camera at the origin looking along +z with a field of 60 degrees,
// into a target twice as wide as high, sees at a distance of 10 a height of 10 tan 30 each way and twice that across.
// Its near clip lands at a depth of -1 and its far one at +1, flat or in perspective, and what lies between at 0: half
// way for a flat view, at 2fn / (f + n) in perspective.
TEST_F(DrawingTest, TheLensPutsAPointWhereItsFieldAndItsClipsSay) {
  const auto camera = SceneObject::Create("eye")->AddComponent<Camera>();
  camera->TargetTexture = MakeRef<RenderTexture>(200, 100);
  camera->NearClip = 1;
  camera->FarClip = 21;
  const float high = 10 * std::tan(std::numbers::pi_v<float> / 6);
  const Vector3 buoy(high, high / 2, 10);
  EXPECT_LT(glm::distance(camera->WorldToViewportPoint(buoy), Vector3(0.75f, 0.75f, 10)), 1e-4f);
  const Vector4 projected = camera->ViewProjection() * Vector4(buoy, 1);
  EXPECT_LT(glm::distance(Vector2(projected) / projected.w, Vector2(0.5f, 0.5f)), 1e-4f);

  const auto depth = [&](float z) {
    const Vector4 clip = camera->ViewProjection() * Vector4(0, 0, z, 1);
    return clip.z / clip.w;
  };
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "in perspective");
    camera->Orthographic = flat;
    EXPECT_NEAR(depth(1), -1, 1e-4f);
    EXPECT_NEAR(depth(21), 1, 1e-4f);
    EXPECT_NEAR(depth(flat ? 11 : 2.0f * 21 * 1 / 22), 0, 1e-4f);
  }
}

// The view is kept between frames, and must follow whatever it is worked out from: it is compared with that of a
// twin made afresh where the camera now stands.
TEST_F(DrawingTest, ACamerasViewFollowsEveryChangeOfWhatItIsWorkedOutFrom) {
  const auto parent = SceneObject::Create("mast");
  const auto camera = AddCamera();
  camera->Object().SetParent(parent.Get());
  const Ref<RenderTexture> target = MakeRef<RenderTexture>(40, 20);
  const struct {
    const char* Change;
    std::function<void()> Make;
  } cases[] = {
      {"move",
       [&] {
         camera->Object().SetLocalPosition({1, 2, -9});
       }},
      {"turn",
       [&] {
         camera->Object().SetLocalEulerAngles({0, 20, 0});
       }},
      {"move of a parent",
       [&] {
         parent->SetLocalPosition({0, 3, 0});
       }},
      {"turn of a parent",
       [&] {
         parent->SetLocalEulerAngles({10, 0, 0});
       }},
      {"size of the view", [&] { camera->OrthographicSize = 8; }},
      {"perspective", [&] { camera->Orthographic = false; }},
      {"field of view", [&] { camera->FieldOfView = 40; }},
      {"near clip", [&] { camera->NearClip = 1; }},
      {"far clip", [&] { camera->FarClip = 50; }},
      {"screen size",
       [&] {
         Screen::SetSize({200, 100});
       }},
      {"target", [&] { camera->TargetTexture = target; }},
  };
  for (const auto& [change, make] : cases) {
    SCOPED_TRACE(change);
    (void)camera->ViewProjection();
    make();
    const auto twin = SceneObject::Create("twin")->AddComponent<Camera>();
    twin->Object().SetLocalPosition(camera->Object().Position());
    twin->Object().SetLocalRotation(camera->Object().Rotation());
    twin->Orthographic = camera->Orthographic;
    twin->OrthographicSize = camera->OrthographicSize;
    twin->FieldOfView = camera->FieldOfView;
    twin->NearClip = camera->NearClip;
    twin->FarClip = camera->FarClip;
    twin->TargetTexture = camera->TargetTexture;
    float apart = 0;
    for (int column = 0; column < 4; ++column) {
      apart = std::max(apart, glm::distance(camera->ViewProjection()[column], twin->ViewProjection()[column]));
    }
    EXPECT_LT(apart, 1e-4f);
    twin->Object().Destroy();
  }
}

TEST_F(DrawingTest, ABurstOfParticlesPlaysOutAndCanPlayAgain) {
  const auto sparks = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
  sparks->Settings.Loops = false;
  sparks->Settings.Rate = 0;
  sparks->Settings.Burst = 12;
  for (int round = 0; round < 2; ++round) {
    sparks->Play();
    m_Engine.Step(0.1f);
    EXPECT_EQ(sparks->ParticleCount(), 12);
    for (int frame = 0; frame < 12; ++frame) m_Engine.Step(0.1f);
    EXPECT_FALSE(sparks->IsPlaying());
  }
}

// A system far from the view rests, its particles standing as they were, and waking catches it up with one that
// never rested: a steady wake holds as many particles, and a burst that ended meanwhile is over.
TEST_F(DrawingTest, AParticleSystemThatRestedCatchesUpAsItWakes) {
  for (const bool loops : {true, false}) {
    SCOPED_TRACE(loops ? "a steady wake" : "a burst");
    std::array<Handle<ParticleSystem>, 2> twins;
    for (auto& system : twins) {
      system = SceneObject::Create("wake")->AddComponent<ParticleSystem>();
      system->Settings.Loops = loops;
      system->Settings.Duration = loops ? 1 : 0.5f;
      system->Settings.Rate = 20;
      system->Settings.Lifetime = {1, 1};
      system->Settings.Speed = {0, 0};
    }
    for (int frame = 0; frame < 5; ++frame) m_Engine.Step(0.1f);
    const auto& [rests, awake] = twins;
    rests->SetResting(true);
    const int count = rests->ParticleCount();
    for (int frame = 0; frame < 20; ++frame) m_Engine.Step(0.1f);
    EXPECT_EQ(rests->ParticleCount(), count);
    rests->SetResting(false);
    EXPECT_EQ(rests->IsPlaying(), awake->IsPlaying());
    EXPECT_NEAR(rests->ParticleCount(), awake->ParticleCount(), 1);
  }
}

// A picture that keeps its shape is drawn as large as fits its box, in the middle: a tall one in a wide box stands
// the box's height and leaves both sides bare.
TEST_F(DrawingTest, APictureThatKeepsItsShapeStandsAsLargeAsFitsInTheMiddle) {
  const auto stage = SceneObject::Create("stage");
  stage->AddComponent<Canvas>()->FitToScreen();
  const auto flag = Prefab::FromText(R"(<Image size="80 40" keep-aspect="true"/>)")->Instantiate(stage);
  flag->GetComponent<Image>()->SetSprite(MakeRef<Sprite>(RedOverBlue()));
  const Snapshot shot = m_Engine.Capture();
  for (const auto& [x, y] : {std::pair{50, 32}, {50, 68}, {42, 50}, {58, 50}}) {
    EXPECT_NE(shot.At(x, y), kBlack) << x << " " << y;
  }
  for (const auto& [x, y] : {std::pair{30, 50}, {70, 50}}) EXPECT_EQ(shot.At(x, y), kBlack) << x << " " << y;
}

// A particle turns from its start colour to its end colour, and grows to its growth, over its life.
TEST_F(DrawingTest, AParticleTurnsFromItsStartColourToItsEndOverItsLife) {
  AddCamera();
  const auto glow = AddStillParticle();
  glow->Settings.Size = {2, 2};
  glow->Settings.Growth = 2;
  glow->Settings.FadeIn = 0;
  glow->Settings.StartColor = Color(1, 0, 0, 1);
  glow->Settings.EndColor = Color(0, 0, 1, 1);
  glow->Play();
  // Where only a particle grown past its start stands.
  constexpr int kEdge = 50 + 14;
  const auto at = [&](float seconds, int x) {
    for (int step = 0; step < 10; ++step) m_Engine.Step(seconds / 10);
    return m_Engine.Capture().At(x, 50);
  };
  const Color32 early = at(1, 50);
  EXPECT_GT(early.r, 150);
  EXPECT_LT(early.b, 100);
  EXPECT_EQ(m_Engine.Capture().At(kEdge, 50), kBlack);
  const Color32 late = at(2, 50);
  EXPECT_LT(late.r, 100);
  EXPECT_GT(late.b, 150);
  EXPECT_NE(m_Engine.Capture().At(kEdge, 50), kBlack);
}

// Where a colour stands in a picture: the box that holds every pixel of it, or nothing.
struct Spread {
  int Left = 1 << 20, Bottom = 1 << 20, Right = -1, Top = -1;
  int Count = 0;
  bool IsEmpty() const { return Count == 0; }
};

Spread SpreadOf(const Snapshot& shot, const std::function<bool(Color32)>& is) {
  Spread spread;
  for (int y = 0; y < shot.Size.y; ++y) {
    for (int x = 0; x < shot.Size.x; ++x) {
      if (!is(shot.At(x, y))) continue;
      spread = {std::min(spread.Left, x), std::min(spread.Bottom, y), std::max(spread.Right, x),
                std::max(spread.Top, y), spread.Count + 1};
    }
  }
  return spread;
}

class InterfaceDrawingTest : public DrawingTest {
 protected:
  Handle<SceneObject> Show(std::string_view xml) {
    const auto stage = SceneObject::Create("stage");
    stage->AddComponent<Canvas>()->FitToScreen();
    return Prefab::FromText(xml)->Instantiate(stage);
  }
};

// A label's letters stand in the middle of its box, an outline of its width around them, a line under them.
TEST_F(InterfaceDrawingTest, ALabelDrawsItsLettersWithTheirOutlineAndUnderline) {
  const auto isWhite = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const auto isRed = [](Color32 c) { return c.r > 200 && c.g < 60; };
  const auto label = Show(R"(<Text size="100 100" font-size="40" text-align="center" color="#FFF" text="I"/>)");
  const Spread plain = SpreadOf(m_Engine.Capture(), isWhite);
  ASSERT_FALSE(plain.IsEmpty());
  // A capital's height is some seven tenths of the size: 28 of 40, about the middle.
  EXPECT_NEAR(plain.Top - plain.Bottom, 28, 4);
  EXPECT_NEAR((plain.Top + plain.Bottom) / 2.0, 50, 6);
  EXPECT_NEAR((plain.Left + plain.Right) / 2.0, 50, 3);

  TextStyle style = label->GetComponent<Text>()->Style();
  style.Outline = Color::Red();
  style.OutlineWidth = 4;
  label->GetComponent<Text>()->SetStyle(style);
  const Spread outlined = SpreadOf(m_Engine.Capture(), isRed);
  ASSERT_FALSE(outlined.IsEmpty());
  for (const auto& [edge, inner, outer] : {std::tuple{"left", plain.Left, outlined.Left},
                                           {"right", outlined.Right, plain.Right},
                                           {"bottom", plain.Bottom, outlined.Bottom},
                                           {"top", outlined.Top, plain.Top}}) {
    EXPECT_NEAR(inner - outer, 4, 1.5) << edge;
  }

  style.Outline = Color::Clear();
  style.Rich = true;
  label->GetComponent<Text>()->SetStyle(style);
  label->GetComponent<Text>()->SetText(Markup::OfGameString("<u>I</u>"));
  // The line's foot lies a seventh of the size below the letter's, and it spans the letter's advance, beyond its ink.
  const Spread line = SpreadOf(m_Engine.Capture(), isWhite);
  EXPECT_NEAR(plain.Bottom - line.Bottom, 0.14 * 40, 1.5);
  EXPECT_LT(line.Left, plain.Left);
  EXPECT_GT(line.Right, plain.Right);
  EXPECT_EQ(line.Top, plain.Top);
}

// An emoji is a picture of one size, drawn smaller: its face fills its box of one em, in the middle, and covers what
// lies behind it.
TEST_F(InterfaceDrawingTest, AnEmojiDrawnSmallFillsItsEmInTheMiddle) {
  Show("<Box tint=\"#FFF\"><Text size=\"100 100\" font-size=\"40\" text-align=\"center\" text=\"\U0001F600\"/></Box>");
  const Spread face = SpreadOf(m_Engine.Capture(), [](Color32 c) { return c.r > 180 && c.g > 120 && c.b < 90; });
  ASSERT_FALSE(face.IsEmpty());
  EXPECT_NEAR(face.Right - face.Left, 40, 4);
  EXPECT_NEAR(face.Top - face.Bottom, 40, 4);
  EXPECT_NEAR((face.Left + face.Right) / 2.0, 50, 2);
  EXPECT_NEAR((face.Bottom + face.Top) / 2.0, 50, 2);
  // Most of its round face, which would be 1,257 pixels across the em, is yellow.
  EXPECT_GT(face.Count, 700);
}

// A picture cut in nine keeps its corners at their size, stretches its edges along and its middle both ways; one
// tiled repeats at its size and cuts the last tile short, keeping its start.
TEST_F(InterfaceDrawingTest, APictureCutInNineOrTiledFillsItsBoxAsItsPiecesSay) {
  constexpr uint8_t R[] = {255, 0, 0, 255}, G[] = {0, 255, 0, 255}, B[] = {0, 0, 255, 255};
  constexpr uint8_t W[] = {255, 255, 255, 255};
  // The nine pieces in the left half of a texture whose right half is white.
  std::vector<uint8_t> nine;
  for (const uint8_t* pixel : {R, G, R, W, W, W, G, B, G, W, W, W, R, G, R, W, W, W}) {
    nine.insert(nine.end(), pixel, pixel + 4);
  }
  auto texture = MakeRef<Texture>(6, 3, std::move(nine));
  texture->Smooth = false;
  auto sliced = MakeRef<Sprite>(texture, RectInt{0, 0, 3, 3});
  sliced->Border = Vector4(1);
  // 60 across at the middle, from 20 to 80; corners of a pixel drawn ten times as large.
  Show(R"(<Image size="60 60" border-scale="10"/>)")->GetComponent<Image>()->SetSprite(sliced);
  const Snapshot shot = m_Engine.Capture();
  const std::tuple<int, int, Color32> points[] = {
      {22, 22, kRed},   {28, 28, kRed},   {77, 77, kRed},  {22, 77, kRed},  {50, 22, kGreen}, {25, 50, kGreen},
      {77, 50, kGreen}, {50, 77, kGreen}, {50, 50, kBlue}, {33, 33, kBlue}, {67, 67, kBlue},  {18, 50, kBlack},
  };
  for (const auto& [x, y, color] : points) EXPECT_EQ(shot.At(x, y), color) << x << " " << y;

  // Tiles of 20 by 10, red then blue, over 50 at the bottom-left corner: two whole and the red half of a third.
  std::vector<uint8_t> halves;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 20; ++column)
      halves.insert(halves.end(), column < 10 ? R : B, (column < 10 ? R : B) + 4);
  }
  auto tile = MakeRef<Texture>(20, 10, std::move(halves));
  tile->Smooth = false;
  Show(R"(<Image size="50 10" at="bottom-left" tiled="true"/>)")
      ->GetComponent<Image>()
      ->SetSprite(MakeRef<Sprite>(tile));
  const Snapshot tiled = m_Engine.Capture();
  const std::pair<int, Color32> along[] = {{5, kRed},  {15, kBlue}, {25, kRed}, {35, kBlue},
                                           {41, kRed}, {44, kRed},  {48, kRed}, {55, kBlack}};
  for (const auto& [x, color] : along) EXPECT_EQ(tiled.At(x, 5), color) << x;
}

// A box that clips shows what it holds inside itself alone, and a picture in a text stands on the line.
TEST_F(InterfaceDrawingTest, ABoxThatClipsShowsWhatItHoldsInsideItselfAlone) {
  Show(R"(<Box size="40 40" at="top-right" x="-10" y="-10" clip="true"><Box tint="#F00" size="100 100"/></Box>)");
  const Spread red = SpreadOf(m_Engine.Capture(), [](Color32 c) { return c == kRed; });
  EXPECT_EQ(std::tuple(red.Left, red.Bottom, red.Right, red.Top), std::tuple(50, 50, 89, 89));
}

TEST_F(InterfaceDrawingTest, APictureInATextStandsOnItsLine) {
  AssetLibrary::Instance().Add("Assets/Res/UI_Textures/Emoji/7.png",
                               MakeRef<Sprite>(MakeRef<Texture>(1, 1, std::vector<uint8_t>{255, 0, 0, 255})));
  const auto label = Show(R"(<Text size="100 100" font-size="40" text-align="center" color="#FFF" text="I"/>)");
  const Spread letter = SpreadOf(m_Engine.Capture(), [](Color32 c) { return c.g > 200; });
  label->GetComponent<Text>()->SetText(Markup::OfGameString("<sprite=7>"));
  const Spread picture = SpreadOf(m_Engine.Capture(), [](Color32 c) { return c == kRed; });
  ASSERT_FALSE(letter.IsEmpty() || picture.IsEmpty());
  // A square a quarter wider than the font size, 50, sunk a fifth of the size below the line the letter stands on.
  EXPECT_EQ(picture.Right - picture.Left + 1, 50);
  EXPECT_EQ(picture.Top - picture.Bottom + 1, 50);
  EXPECT_NEAR(letter.Bottom - picture.Bottom, 0.2 * 40, 1.5);
}

}  // namespace VELMORA_UNITY_ID
// A trail lies along its object's way, turns from its start colour to its end one as its points age, and is gone once
// every point has outlived its life. The camera sees ten units across a hundred pixels.
TEST_F(DrawingTest, ATrailLiesAlongItsWayAgesAndGoes) {
  AddCamera();
  const auto wake = SceneObject::Create("wake")->AddComponent<TrailRenderer>();
  wake->Lifetime = 1;
  wake->StartWidth = 2;
  wake->EndWidth = 2;
  wake->StartColor = Color(1, 0, 0, 1);
  wake->EndColor = Color(0, 0, 1, 1);
  for (int step = 0; step <= 8; ++step) {
    wake->Object().SetLocalPosition({static_cast<float>(step - 4), 0, 0});
    m_Engine.Step(0.1f);
    // Its first two points already make a ribbon.
    if (step == 1) {
      EXPECT_NE(m_Engine.Capture().At(15, 50), kBlack);
    }
  }
  const Snapshot sailed = m_Engine.Capture();
  EXPECT_GT(sailed.At(80, 50).r, sailed.At(80, 50).b);
  EXPECT_GT(sailed.At(20, 50).b, sailed.At(20, 50).r);
  // Each step between two points is whole, both of its triangles, a unit to either side of the way and no further.
  for (int x = 12; x <= 88; x += 4) {
    for (const int y : {47, 53}) EXPECT_NE(sailed.At(x, y), kBlack) << x << "," << y;
  }
  EXPECT_EQ(sailed.At(50, 65), kBlack);
  EXPECT_EQ(sailed.At(50, 35), kBlack);
  for (int step = 0; step < 12; ++step) m_Engine.Step(0.1f);
  const Snapshot rested = m_Engine.Capture();
  for (const int x : {20, 50, 80}) EXPECT_EQ(rested.At(x, 50), kBlack) << x;
}

// A particle is drawn about its own place, wherever its system stands, and fades in over the first share of its life:
// at half strength a quarter through a life that fades in over its first half.
TEST_F(DrawingTest, AParticleStandsAboutItsPlaceAndFadesIn) {
  AddCamera();
  const auto glow = AddStillParticle();
  glow->Object().SetLocalPosition({2, 0, 0});
  glow->Settings.Size = {1, 1};
  glow->Settings.FadeIn = 0.5f;
  glow->Settings.StartColor = Color::White();
  glow->Settings.EndColor = Color::White();
  glow->Play();
  m_Engine.Step(0.5f);
  for (int step = 0; step < 5; ++step) m_Engine.Step(0.1f);
  const Snapshot early = m_Engine.Capture();
  // Half its strength, blended by it again: a quarter of full white over the black.
  EXPECT_GT(early.At(70, 50).r, 40);
  EXPECT_LT(early.At(70, 50).r, 90);
  for (const int x : {30, 50, 62, 78}) EXPECT_EQ(early.At(x, 50), kBlack) << x;
  for (int step = 0; step < 20; ++step) m_Engine.Step(0.1f);
  EXPECT_GT(m_Engine.Capture().At(70, 50).r, 240);
}

// Of two pieces in the same place of the order, the nearer covers the farther, whichever was made first.
TEST_F(DrawingTest, TheNearerOfTwoEqualPiecesCoversTheFarther) {
  AddCamera();
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "the near one made first" : "the far one made first");
    const auto first = AddSprite(nearFirst ? Color::White() : Color::Black());
    const auto second = AddSprite(nearFirst ? Color::Black() : Color::White());
    (nearFirst ? first : second)->Object().SetLocalPosition({0, 0, -2});
    (nearFirst ? second : first)->Object().SetLocalPosition({0, 0, 3});
    EXPECT_EQ(m_Engine.Capture().At(50, 60), kRed);
    first->Object().Destroy();
    second->Object().Destroy();
    m_Engine.Step(0.1f);
  }
}

// A figure breathes: its height swells by its share at a quarter of its period and is back at a half.
TEST_F(DrawingTest, AFigureSwellsWithItsBreath) {
  AddCamera();
  const auto figure = SceneObject::Create("figure")->AddComponent<Figure>();
  figure->SetPicture(MakeRef<Sprite>(RedOverBlue()));
  figure->SetSize(Vector2(4, 4));
  figure->AddPose({.Name = "idle", .Breath = 0.5f, .Sway = 0, .Period = 4});
  m_Engine.Step(0.1f);
  EXPECT_EQ(m_Engine.Capture().At(50, 75), kBlack);
  for (int step = 0; step < 9; ++step) m_Engine.Step(0.1f);
  EXPECT_EQ(m_Engine.Capture().At(50, 75), kRed);
  for (int step = 0; step < 10; ++step) m_Engine.Step(0.1f);
  EXPECT_EQ(m_Engine.Capture().At(50, 75), kBlack);
  // A pose of no period stands still.
  figure->AddPose({.Name = "still", .Breath = 0.5f, .Sway = 0, .Period = 0});
  ASSERT_TRUE(figure->Play("still"));
  for (int step = 0; step < 10; ++step) m_Engine.Step(0.1f);
  const Snapshot still = m_Engine.Capture();
  EXPECT_EQ(still.At(50, 60), kRed);
  EXPECT_EQ(still.At(50, 75), kBlack);
}

// A mesh takes its own colour at each corner that has one and its tint at the others, and each extra material draws
// it once more over itself.
TEST_F(DrawingTest, AMeshTakesItsCornersColoursAndItsExtraMaterials) {
  AddCamera();
  const auto shape = MakeRef<Mesh>();
  shape->Vertices = {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}};
  shape->Triangles = {0, 1, 2, 2, 3, 0};
  shape->Colors = {Color(0, 0, 1, 1), Color(0, 0, 1, 1)};
  const auto hull = SceneObject::Create("hull")->AddComponent<MeshRenderer>();
  hull->SetShape(shape);
  const Snapshot plain = m_Engine.Capture();
  EXPECT_GT(plain.At(22, 50).b, 200);
  EXPECT_LT(plain.At(22, 50).r, 50);
  EXPECT_GT(plain.At(78, 50).r, 200);
  EXPECT_EQ(plain.At(90, 50), kBlack);

  constexpr std::string_view kGreenSource = "void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }";
  hull->SetExtraMaterials({nullptr, MakeRef<Material>(MakeRef<Shader>("Green", kGreenSource, "Green.shader"))});
  const Snapshot covered = m_Engine.Capture();
  for (const int x : {22, 50, 78}) EXPECT_EQ(covered.At(x, 50), kGreen) << x;
}

}  // namespace velmora
