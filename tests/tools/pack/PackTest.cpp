// Packs small projects and reads the result back as the client does.
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/app/Composition.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "pack/Stamp.h"
#include "pack/Steps.h"
#include "support/LogCapture.h"

namespace velmora::pack {
// Each test writes sources into a temporary project with Write(), runs the packing steps through
// Pack() and looks the results up in m_Library, which Pack() mounts afresh. The tests of template
// views go round Pack() and call WriteTemplateViews() on a Build of their own, then compare the
// text of the generated files. Where a mistake is expected, the build has to fail and m_Log has to
// name the file at fault. A second Write() and Pack() in one test reuses the same output and cache
// folders, which is how the tests on changed sources work.
inline namespace VELMORA_UNITY_ID {

using testing::Contains;
using testing::HasSubstr;

// Both arguments go in as they stand, so the caller supplies quoted attributes and well-formed
// markup.
std::string Svg(const std::string& attributes, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body + "</svg>";
}

// Each of the pieces is in the text.
void ExpectEach(const std::string& text, std::initializer_list<const char*> pieces) {
  // EXPECT rather than ASSERT, so one run reports all the pieces that are missing.
  for (const char* piece : pieces) EXPECT_THAT(text, HasSubstr(piece));
}

// Reads the texel at the centre of the sprite's own part of the texture, which may be an atlas
// with other pictures in it. The v coordinate counts from the bottom and the rows from the top,
// hence 1 - uv.y. In a 64x64 texture a centre of (0.25, 0.75) is row 16, column 16: index 16 * 64
// + 16 = 1040, byte 4160.
Color32 MiddlePixel(const Sprite& sprite) {
  const Texture& texture = *sprite.GetTexture();
  const Vector2 uv = sprite.Uv().Center();
  const int index = ToInt((1 - uv.y) * texture.Height()) * texture.Width() + ToInt(uv.x * texture.Width());
  // Four bytes to a pixel, so the texture has to hold plain, uncompressed RGBA.
  const auto pixel = texture.Pixels().subspan(index * 4);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class Packer : public testing::Test {
 protected:
  // Gives every test one icon, one colour and one frame to refer to. The members are already built
  // when this body runs, so Write() can use m_Options here.
  Packer() {
    ComposeEngine();
    // The path climbs out of content into the project's cache folder, the same one that m_Options
    // names as CacheRoot. The block fills its whole 512-unit square, so the middle pixel of a
    // picture made from it shows the fill colour.
    Write("../cache/icons/icons.json", R"({"icons": {"block": {"body": "<path d=\"M0 0H512V512H0Z\"/>"}}})");
    Write("art/theme/_palette.txt", "sea = #0000FF");
    // The placeholders are filled in for each picture of an .art list: its icon and its color.
    Write("art/theme/_frames/plain.svg",
          Svg(R"(width="16" height="16")", R"(<icon name="${icon}" size="16" fill="${color}"/>)"));
  }

  void Write(const std::string& name, const std::string& text) {
    // The path is normalised as text, so "../cache" works even before the content folder exists. A
    // failed assertion leaves only this helper; the test itself runs on.
    ASSERT_TRUE(WriteFileAtomically((m_Options.Project / "content" / name).lexically_normal(), text));
  }

  // Runs the steps in this order on one Build, which gathers their results and errors. A step that
  // fails does not stop the later ones; the failure shows in the returned value. The library is
  // emptied before it mounts the output, or a second call in the same test could still find assets
  // of the first.
  bool Pack() {
    Build build(m_Options);
    for (const auto step : {AddFiles, ExpandTemplates, AddTexts, AddPictures, AddSounds, WritePackages}) step(build);
    m_Library = {};
    m_Library.MountAll(m_Options.Out);
    return !build.HasFailed();
  }

  // Has to stay the first member: m_Options takes its paths from it, and it is destroyed last,
  // after the library that mounted files inside it.
  TemporaryFolder m_Folder;
  Options m_Options{.Project = m_Folder.Path(), .Out = m_Folder.Path() / "out", .CacheRoot = m_Folder.Path() / "cache"};
  AssetLibrary m_Library;
  LogCapture m_Log;
};

TEST_F(Packer, PicturesShareAnAtlasAndFollowTheirSources) {
  Write("art/city/Hall/Frame.svg",
        Svg(R"(width="40" height="20" data-border="1 2 3 4")", R"(<rect width="40" height="20" fill="$sea"/>)"));
  // The line with the star sets defaults for the lines below it. Rum keeps the block but replaces
  // the colour with red; Tar takes both defaults and changes only its size.
  Write("art/city/items.art", "* icon=block color=sea\nItems/Rum color=#FF0000\nItems/Tar size=32x8");
  Write("templates/city/Hall.prefab", R"(<Icon name="block"/>)");
  ASSERT_TRUE(Pack());

  const auto frame = m_Library.FindSprite("Hall/Frame");
  EXPECT_EQ(frame->Size(), Vector2(40, 20));
  // The second and fourth numbers of data-border change places on the way into the sprite: 1 2 3 4
  // becomes 1, 4, 3, 2.
  EXPECT_EQ(frame->Border, Vector4(1, 4, 3, 2));
  EXPECT_EQ(MiddlePixel(*frame), Color32(0, 0, 255, 255));
  EXPECT_EQ(MiddlePixel(*m_Library.FindSprite("Items/Rum")), Color32(255, 0, 0, 255));
  EXPECT_EQ(m_Library.FindSprite("Items/Tar")->Size(), Vector2(32, 8));
  // The same texture object, though one picture is an SVG file and the other a line of a list.
  EXPECT_EQ(m_Library.FindSprite("Items/Rum")->GetTexture(), frame->GetTexture());
  // No art file asks for this one: it is packed because the Hall template names the icon. It comes
  // out white, not in a palette colour.
  EXPECT_EQ(MiddlePixel(*m_Library.FindSprite("Glyph/block")), Color32(255, 255, 255, 255));

  // The cache must notice a change in a file that the picture only refers to.
  Write("art/theme/_palette.txt", "sea = #00FF00");
  ASSERT_TRUE(Pack());
  // Frame.svg was not written again; only the meaning of its $sea has changed, from blue to green.
  EXPECT_EQ(MiddlePixel(*m_Library.FindSprite("Hall/Frame")), Color32(0, 255, 0, 255));
}

TEST_F(Packer, AGlyphGoesWithTheOneFeatureThatNamesItAndIsSharedOtherwise) {
  // Replaces the fixture's icon set, so "block" does not exist in this test.
  Write("../cache/icons/icons.json",
        R"({"icons": {"anchor": {"body": "<path d=\"M0 0H9V9Z\"/>"}, "coins": {"body": "<path d=\"M0 0H9V9Z\"/>"}}})");
  // Two ways to name a glyph, by an Icon's name and by an Image's icon, and both have to count as
  // a use. Only city uses the anchor; the coins are used by city and by heroes.
  Write("templates/city/Hall.prefab", R"(<Row><Icon name="anchor"/><Image icon="coins"/></Row>)");
  Write("templates/heroes/Card.prefab", R"(<Icon name="coins"/>)");
  ASSERT_TRUE(Pack());

  // Opens one package by itself. A lookup in m_Library would not do, since it has all of them
  // mounted and would not tell which one holds the glyph.
  const auto holds = [&](const char* package, const char* glyph) {
    return AssetPackage::FromFile(m_Options.Out / package)
        ->Contains(Format("Assets/Res/UI_Textures/Glyph/{0}.png", glyph));
  };
  EXPECT_TRUE(holds("city.dat", "anchor"));
  EXPECT_FALSE(holds("builtin.pak", "anchor"));
  EXPECT_TRUE(holds("builtin.pak", "coins"));
  // A shared glyph is moved to the built-in package, not copied into each feature that uses it.
  EXPECT_FALSE(holds("heroes.dat", "coins"));
  EXPECT_EQ(m_Library.FindSprite("Glyph/anchor")->Size(), Vector2(128, 128));
}

TEST_F(Packer, TranslationsFallBackToEnglishKeyByKey) {
  // The file without a language in its name is the English one. Wall is left out of the Korean
  // file on purpose, to take the English value.
  Write("texts/city.txt", "Hall = Hall\nWall = Wall <b>&</b>");
  Write("texts/city.Korean.txt", "Hall = 시청");
  ASSERT_TRUE(Pack());
  const auto korean = m_Library.Find<TextAsset>("Assets/Res/Localization/Korean/Dictionaries/Default.xml")->Text();
  EXPECT_THAT(korean, HasSubstr(R"(Key="Hall" Value="시청")"));
  // The value sits in an XML attribute, so < and & are escaped while > may stay. The expected
  // piece stops after the ampersand; the closing tag is not checked.
  EXPECT_THAT(korean, HasSubstr(R"(Key="Wall" Value="Wall &lt;b>&amp;)"));
}

TEST_F(Packer, SynthesisesSounds) {
  Write("sounds/ui/all.sounds", "Sounds/Reward.wav chime notes=C5,E5,G5 step=0.1");
  ASSERT_TRUE(Pack());
  // With a step of 0.1 the third note starts at 0.2, so a clip that has all three must be longer
  // than that.
  EXPECT_GT(m_Library.Find<AudioClip>("Assets/Res/Sounds/Reward.wav")->Length(), 0.2f);
}

TEST_F(Packer, RefusesMistakesWithFileAndLine) {
  // Each mistake stands on the second line, after a line that is a comment, to show that skipped
  // lines are counted too. Every message is therefore expected to carry ":2: ".
  const std::pair<std::string, std::string> cases[] = {
      {"art/a/icon.art", "#\nItems/Rum icon=nothing color=sea"},
      {"art/a/frame.art", "#\nItems/Rum icon=block frame=nothing"},
      {"art/a/size.art", "#\nItems/Rum icon=block color=sea size=huge"},
      {"sounds/a/voice.sounds", "#\nSounds/A.wav kazoo"},
      {"sounds/a/note.sounds", "#\nSounds/A.wav chime notes=X9"},
      {"texts/line.txt", "#\nno equals sign"},
  };
  for (const auto& [file, text] : cases) {
    Write(file, text);
    EXPECT_FALSE(Pack()) << file;
    EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr("content/" + file + ":2: ")));
    // Emptied so that the next case fails through its own mistake and not through this one.
    Write(file, "");
  }
  // For a picture that cannot be read the message has to name the file, but no line is asked for.
  for (const std::string file : {"art/a/Broken.svg", "art/a/Broken.png"}) {
    Write(file, "<svg");
    EXPECT_FALSE(Pack()) << file;
    EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr("content/" + file)));
  }
}

// A template is packed expanded, with the theme and the templates it includes as they were; the client builds it
// from that, and refuses it beside a theme that has changed since.
TEST_F(Packer, ExpandsTemplatesAndTheirExpansionFollowsTheTheme) {
  // Writes a theme whose Badge makes a box named after the argument and the number: with "Mark", a
  // Badge of n="1" becomes a box named Mark1. The name of the definition stays Badge, so the
  // templates that use it need no change.
  const auto theme = [this](const std::string& badge) {
    Write("res/theme/UI/Theme/Theme.xml", R"(<Theme><Color name="sea" value="#0000FF"/>
                                               <Define name="Badge" params="n"><Box name=")" +
                                              badge + R"($n"/></Define></Theme>)");
  };
  theme("Badge");
  Write("templates/city/Cell.prefab", R"(<Badge n="1"/>)");
  Write("templates/city/Hall.prefab", R"(<Box tint="sea"><Include src="Cell"/></Box>)");
  ASSERT_TRUE(Pack());
  // A reference to the shared instance, not m_Library. Assigning {} to it further down therefore
  // empties the shared library itself, which is needed before other packages are mounted.
  AssetLibrary& library = AssetLibrary::Instance();
  library.MountAll(m_Options.Out);
  const auto hall = library.Find<Prefab>("Assets/Res/UI/UIForms/Hall.prefab");
  ASSERT_TRUE(hall);
  // Found through three layers: Hall includes Cell, Cell uses Badge, and the theme turns that into
  // a box named Badge1.
  EXPECT_TRUE(hall->Root().Find("Badge1"));
  EXPECT_EQ(hall->Root().GetComponent<Image>()->GetColor(), Color(0, 0, 1, 1));
  // The source of a template stays as it was written, beside its expanded form.
  EXPECT_EQ(library.FindSource("Assets/Res/UI/UIForms/Cell.prefab")->Text(), R"(<Badge n="1"/>)");
  // Kept in memory because the next Pack() writes over the file.
  const std::string packedBefore = ReadFile(m_Options.Out / "city.dat").value();

  theme("Mark");
  ASSERT_TRUE(Pack());
  library = {};
  library.MountAll(m_Options.Out);
  EXPECT_TRUE(library.Find<Prefab>("Assets/Res/UI/UIForms/Hall.prefab")->Root().Find("Mark1"));

  // Puts together a mismatch: the new built-in package, with the changed theme, and the city
  // package from before the change.
  library = {};
  library.MountBuiltin(m_Options.Out);
  library.Mount(AssetPackage::FromBytes(packedBefore));
  EXPECT_FALSE(library.Find<Prefab>("Assets/Res/UI/UIForms/Hall.prefab"));
  EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr("pack the content again")));

  // The Text that is never closed opens on the second line, which is the line the message has to
  // give.
  Write("templates/city/Broken.prefab", "<Box>\n<Text>");
  EXPECT_FALSE(Pack());
  EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr("content/templates/city/Broken.prefab:2: bad XML")));
}

// A view is what code may ask of the template: each key's member and type, runs of numbered keys as arrays, a cell
// that another template is as that template's view, and one that adds to it as a view of its own.
TEST_F(Packer, WritesEachTemplatesViewAndRewritesItOnlyWhenItChanges) {
  Write("res/theme/UI/Theme/Theme.xml",
        R"(<Theme><Define name="Stat" params="key"><Text key="$key"/></Define></Theme>)");
  Write("templates/city/Cell.prefab", R"(<Box><Image key="Icon"/></Box>)");
  // One key or group for each rule of naming. Star00 to Star02 is a padded run and becomes an
  // array of 3; Item5 and Item7 have a gap and stay apart; Deck0 to Deck10 runs on from one digit
  // to two. The first Include adds nothing and keeps Cell's view, the second adds Count and so
  // gets its own.
  Write("templates/city/Hall.prefab", R"(<Column>
      <Stat key="Wall_Txt"/><Text key="Timer" with="CommonTimer"/><Row key="Stars" tint="#FFFFFF">
      <Image key="Star00"/><Image key="Star01"/><Image key="Star02"/></Row>
      <Include src="Cell" key="Reward"/>
      <Include src="Cell" key="Bonus"><Text key="Count"/></Include>
      <Box key="Item5"/><Box key="Item7"/>
      <Repeat count="11"><Box key="Deck$i"/></Repeat><Box key="Mast1"/><Box key="Mast02"/></Column>)");
  // Writes the views of all templates with a fresh Build and returns Hall's. A file that was not
  // written reads as empty text, so the checks that follow fail rather than throw.
  const auto views = [this] {
    Build build(m_Options);
    WriteTemplateViews(build, m_Options.Out);
    EXPECT_FALSE(build.HasFailed());
    return ReadFile(m_Options.Out / "views/city/Hall.h").value_or("");
  };
  const std::string hall = views();
  ExpectEach(hall,
             {
                 "Keyed<velmora::CommonText, velmora::RectTransform> Wall_Txt;",
                 "Keyed<velmora::CommonText, velmora::CommonTimer, velmora::RectTransform> Timer;",
                 "Keyed<velmora::SceneObject, velmora::RectTransform, velmora::CommonImage> Stars;",
                 "std::array<Keyed<velmora::CommonImage, velmora::RectTransform>, 3> Star;  // Star00 .. Star02",
                 "Collected<CellView, velmora::SceneObject, velmora::RectTransform> Reward;",
                 "Collected<BonusView, velmora::SceneObject, velmora::RectTransform> Bonus;",
                 "Keyed<velmora::SceneObject, velmora::RectTransform> Item5;",  // not a run: 6 is missing
                 "binder(Star, {\"Star00\", \"Star01\", \"Star02\"});",
                 // The numbers count on past a new digit, in their order.
                 "std::array<Keyed<velmora::SceneObject, velmora::RectTransform>, 11> Deck;  // Deck0 .. Deck10",
                 "\"Deck8\", \"Deck9\", \"Deck10\"});",
                 "Keyed<velmora::SceneObject, velmora::RectTransform> Mast02;",  // not a run: one is padded, one not
             });
  // CellView is declared in the header of the other template, so this one has to include it.
  EXPECT_THAT(hall, HasSubstr("#include \"views/city/Cell.h\""));

  // The root's keys are in the template's own collector, each a member naming the root, with what its children add.
  Write("templates/city/Show.prefab",
        R"(<Box key="Show, Events" with="CommonEvents"><Text key="Show"/><Animator/></Box>)");
  // Calls views() for its effect alone and then reads the header of the new template.
  const std::string show = [&] {
    views();
    return ReadFile(m_Options.Out / "views/city/Show.h").value_or("");
  }();
  ExpectEach(show, {
                       "Keyed<velmora::CommonEvents, velmora::RectTransform, velmora::Animator> Show;",
                       "Keyed<velmora::CommonEvents, velmora::RectTransform, velmora::Animator> Events;",
                       "binder(Show, \"Show\");",
                       "binder(Events, \"Events\");",
                   });
  EXPECT_THAT(show, testing::Not(HasSubstr("velmora::CommonText")));  // the root's "Show" comes first and wins

  // A row of the index leads from the path of keys to the C++ expression that reaches it, with a
  // tab between them.
  EXPECT_THAT(ReadFile(m_Options.Out / "views/index.tsv").value_or(""), HasSubstr("Bonus/Count\tBonus.Keys.Count"));

  const auto written = std::filesystem::last_write_time(m_Options.Out / "views/city/Hall.h");
  // The added space changes the template but not its view, so the header must keep its time of
  // writing. Otherwise each small edit would make the code that includes it compile again.
  Write("templates/city/Hall.prefab", ReadFile(m_Options.Project / "content/templates/city/Hall.prefab").value() + " ");
  EXPECT_EQ(views(), hall);
  EXPECT_EQ(std::filesystem::last_write_time(m_Options.Out / "views/city/Hall.h"), written);

  Write("templates/city/Odd.prefab", R"(<Box><Gadget key="Thing"/></Box>)");
  // Not views(), which expects the build to succeed.
  Build build(m_Options);
  WriteTemplateViews(build, m_Options.Out);
  EXPECT_TRUE(build.HasFailed());
  EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr("no C++ type for 'Gadget'")));
}

// Copies of one cell share one nested view: numbered ones become an array (of rows, where the number has two halves),
// others keep their names as aliases of the first's. The index names a collector inside an included template by the
// included template's view.
TEST_F(Packer, CopiesOfACellShareOneViewAndNumberedOnesMakeArrays) {
  Write("res/theme/UI/Theme/Theme.xml", R"(<Theme>
      <Define name="Seat" params="key"><Column><Box key="$key" collector="true"><Text key="Name"/></Box></Column></Define>
      </Theme>)");
  Write("templates/city/Cell.prefab",
        R"(<Box><Image key="Icon"/><Box key="Line" collector="true"><Text key="Word"/></Box></Box>)");
  // Slot has two numbers, r from 1 to 2 and i from 0 to 2, which give Slot0100 to Slot0202: two
  // rows of three. Captain and Mate come from one definition and share a view. Lone1 and Lone2 are
  // numbered in sequence but hold different keys, so they form no array. Twin holds the same key
  // as a Seat but is written out separately, so its view is its own.
  Write("templates/city/Hall.prefab", R"(<Column>
      <Repeat count="3"><Box key="Place$i" collector="true"><Image key="Icon"/></Box></Repeat>
      <Repeat count="2" from="1" as="r"><Repeat count="3"><Box key="Slot0${r}0$i"/></Repeat></Repeat>
      <Seat key="Captain"/><Seat key="Mate"/>
      <Repeat count="2" from="1"><Box name="Row$i" collector="true"><Text key="Label"/></Box></Repeat>
      <Include src="Cell" key="Out0"/><Include src="Cell" key="Out1"/>
      <Box key="Lone1" collector="true"><Text key="A"/></Box><Box key="Lone2" collector="true"><Text key="B"/></Box>
      <Box key="Twin" collector="true"><Text key="Name"/></Box>
      </Column>)");
  Build build(m_Options);
  WriteTemplateViews(build, m_Options.Out);
  ASSERT_FALSE(build.HasFailed());
  const std::string hall = ReadFile(m_Options.Out / "views/city/Hall.h").value_or("");
  ExpectEach(
      hall,
      {
          "std::array<Collected<PlaceView, velmora::SceneObject, velmora::RectTransform>, 3> Place;  // Place0 .. "
          "Place2",
          "binder(Place, {\"Place0\", \"Place1\", \"Place2\"});",
          "std::array<std::array<Keyed<velmora::SceneObject, velmora::RectTransform>, 3>, 2> Slot;  // Slot0100 .. "
          "Slot0202",
          "binder(Slot[1], {\"Slot0200\", \"Slot0201\", \"Slot0202\"});",
          "Collected<CaptainView, velmora::SceneObject, velmora::RectTransform> Mate;", "using MateView = CaptainView;",
          "struct RowView {",
          "std::array<Collected<CellView, velmora::SceneObject, velmora::RectTransform>, 2> Out;  // Out0 .. Out1",
          "Collected<Lone1View, velmora::SceneObject, velmora::RectTransform> Lone1;",  // other keys: no run
          "Collected<TwinView, velmora::SceneObject, velmora::RectTransform> Twin;",    // written apart: its own
      });
  // The views that a copy would get if it did not share the first one's.
  for (const char* gone : {"struct Place1View", "struct Row2View", "struct MateView", "struct Row1View"}) {
    EXPECT_THAT(hall, testing::Not(HasSubstr(gone)));
  }
  const std::string index = ReadFile(m_Options.Out / "views/index.tsv").value_or("");
  // Array indexes count from 0 whatever the keys start at: Slot0201 is in the second row, r = 2,
  // and second in it, i = 1, so it is Slot[1][1]. Line belongs to the included Cell, hence
  // CellView::LineView.
  ExpectEach(index, {
                        "Place2/Icon\tPlace[2].Keys.Icon\tCommonImage",
                        "Slot0201\tSlot[1][1]\tSceneObject",
                        "Mate/Name\tMate.Keys.Name\tCommonText",
                        "Out1/Line\tOut[1].Keys.Line\tSceneObject\tRectTransform\tCellView::LineView\n",
                    });
}

// Tries two kinds of damage at each position of a real package: the byte there inverted, and the
// file cut off just before it. At position 0 the cut leaves no bytes at all.
TEST_F(Packer, ADamagedPackageNeverCrashesTheReader) {
  Write("art/city/items.art", "Items/Rum icon=block color=sea");
  ASSERT_TRUE(Pack());
  const std::string sound = ReadFile(m_Options.Out / "city.dat").value();
  for (size_t i = 0; i < sound.size(); ++i) {
    std::string flipped = sound;
    // Inverting all the bits makes sure that the byte differs from what it was.
    flipped[i] = static_cast<char>(~flipped[i]);
    for (const std::string& bytes : {flipped, sound.substr(0, i)}) {
      const auto package = AssetPackage::FromBytes(bytes);
      const auto sprite = package ? package->Load("Assets/Res/UI_Textures/Items/Rum.png").As<Sprite>() : nullptr;
      // To refuse the package or the picture is a good answer to damage.
      if (!sprite) continue;
      const Texture& texture = *sprite->GetTexture();
      // A sprite that does load must have exactly as many bytes as its size calls for, since
      // readers such as MiddlePixel() work out their offsets from the width and height.
      EXPECT_EQ(std::ssize(texture.Pixels()), texture.Width() * texture.Height() * 4);
    }
  }
}

TEST_F(Packer, SkipsARunOnlyWhileSourcesAndOutputAreUntouched) {
  // Expects that there is work to do, does it, and expects that none is left. The stamp is made
  // before packing and saved only after it succeeds: a failed ASSERT leaves the lambda before
  // Save(). The last check makes a new Stamp, as a later run would.
  const auto packAndStamp = [this] {
    const Stamp stamp(m_Options);
    EXPECT_FALSE(stamp.IsUpToDate());
    ASSERT_TRUE(Pack());
    stamp.Save();
    EXPECT_TRUE(Stamp(m_Options).IsUpToDate());
  };
  packAndStamp();
  Write("texts/city.txt", "Hall = Hall");
  packAndStamp();
  // No source changes this time; one missing output is enough to call for a new run.
  std::filesystem::remove(m_Options.Out / "texts-english.dat");
  packAndStamp();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pack
