/*
 * Checks that a template expanded ahead of time behaves as its source does. Pack expands the XML,
 * gathers a digest of each theme file and included file from the library, and writes them with the
 * tree and the source. Read gives these back, and Prefab::FromPacked builds from them only while
 * the digests still match what the library holds. The library is therefore state shared by packing
 * and loading: sources have to be added before Pack, and changing them afterwards makes the packed
 * bytes stale.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "base/Format.h"
#include "engine/app/Composition.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackage.h"
#include "engine/prefab/PackedTemplate.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/Theme.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;

constexpr std::string_view kForm = R"(<Define name="Card" params="title">
  <Column tint="sail"><Text if="$title" text="$title costs $$5"/><Slot/></Column>
</Define>
<Color name="sail" value="#EEDDCC"/>
<Card key="Rum" title="Rum" style="wide">
  <Repeat count="2"><Include key="Cell$i" src="Cell"/></Repeat>
</Card>)";

void AddSource(const std::string& name, std::string text) {
  const auto source = MakeRef<TextAsset>(std::move(text));
  // The origin is what positions print, so only the part after the last slash is kept. A name
  // without a slash stays whole, since npos + 1 wraps to 0.
  source->Origin = name.substr(name.rfind('/') + 1);
  AssetLibrary::Instance().Add(name, source);
}

// Everything of a tree that the builder reads, one element to a line.
std::string Describe(const TemplateNode& node, int depth = 0) {
  const auto at = [](const SourcePosition& position) { return position.ToString(); };
  // Positions go into the text along with tags and values, so a tree that reads back equal but
  // points at other lines still fails the comparison.
  std::string text = Format("{0}<{1}> {2}", std::string(depth * 2, ' '), node.Tag, at(node.Position));
  for (const TemplateAttribute& attribute : node.Attributes) {
    text += Format(" {0}={1}@{2}{3}", attribute.Name, attribute.Value, at(attribute.Position),
                   attribute.FromStyle ? " (style)" : "");
  }
  text += "\n";
  for (const TemplateNode& child : node.Children) text += Describe(child, depth + 1);
  return text;
}

class PackedTemplateTest : public testing::Test {
 protected:
  // Tests replace sources in the one shared library or empty it, so these are added again before
  // each test. Both styles stand on the theme's second line, which the "Theme.xml:2 (style)" check
  // relies on.
  PackedTemplateTest() {
    ComposeEngine();
    AddSource(Theme::kAssetName, R"(<Theme><Color name="brass" value="#C9A24B"/>
                                           <Style name="wide" w="900"/><Style for="Text" color="brass"/></Theme>)");
    AddSource("Assets/Res/UI/UIForms/Cell.prefab", R"(<Box key="Check"/>)");
  }

  // As the pack step makes it, with what went in as the library holds it now.
  static std::string Pack(std::string_view xml) {
    // Digest is dereferenced unchecked below, so every theme file and included file must be in the
    // library by now. Theme files go in first, the order in which the inputs are checked later.
    const ExpandedTemplate expanded = ExpandTemplate("Form.prefab", xml);
    std::vector<PackedTemplate::Input> inputs;
    for (const std::string& name : Theme::Shared().Files()) inputs.push_back({name, *Digest(name)});
    for (const std::string& name : expanded.Included) inputs.push_back({name, *Digest(name)});
    return PackedTemplate::Write(expanded, xml, inputs);
  }

  static std::optional<SourceDigest> Digest(const std::string& name) {
    return AssetLibrary::Instance().FindDigest(name);
  }
};

TEST_F(PackedTemplateTest, ReadsBackTheTreeThatTheExpanderMade) {
  const ExpandedTemplate expanded = ExpandTemplate("Form.prefab", kForm);
  const std::string bytes = Pack(kForm);
  const PackedTemplate packed = PackedTemplate::Read(bytes);

  EXPECT_EQ(Describe(packed.Expanded.Root), Describe(expanded.Root));
  EXPECT_THAT(Describe(packed.Expanded.Root), HasSubstr("text=Rum costs $5@Form.prefab:2"));
  EXPECT_THAT(Describe(packed.Expanded.Root), HasSubstr("color=brass@Theme.xml:2 (style)"));
  EXPECT_EQ(packed.Expanded.Colors.AllColors(), expanded.Colors.AllColors());
  EXPECT_EQ(*packed.Expanded.Colors.FindColor("brass"), "#C9A24B");
  EXPECT_EQ(packed.Source, kForm);
  // Repeat includes Cell twice, yet it is listed as an input once.
  EXPECT_THAT(packed.Inputs,
              testing::ElementsAre(testing::Field(&PackedTemplate::Input::Name, Theme::kAssetName),
                                   testing::Field(&PackedTemplate::Input::Name, "Assets/Res/UI/UIForms/Cell.prefab")));
}

// The tree is built at load, so its mistakes are still found there, and named by the line that made them.
TEST_F(PackedTemplateTest, BuildsAsTheSourceDoesWithTheSameMistakes) {
  const auto prefab = Prefab::FromPacked(Pack(kForm), "Form.prefab");
  EXPECT_EQ(prefab->Root().Name(), "Rum");
  EXPECT_TRUE(prefab->Root().Find("Cell1"));

  for (const char* xml : {"<Box>\n<Lantern/></Box>", "<Box>\n<Text colour=\"white\"/></Box>",
                          "<Box>\n<Card title=\"x\" grow=\"much\"/></Box>"}) {
    // Keeps the Define and the Color but swaps the final Card for the faulty XML, so the third
    // case can still use Card.
    const std::string source = std::string(kForm.substr(0, kForm.find("<Card key"))) + xml;
    std::string expected;
    try {
      Prefab::FromText(source, "Form.prefab");
    } catch (const TemplateError& error) {
      expected = error.what();
    }
    // Had the source built without an error, expected would be empty and the comparison below
    // would mean nothing.
    ASSERT_THAT(expected, HasSubstr("Form.prefab:")) << xml;
    EXPECT_THAT([&] { Prefab::FromPacked(Pack(source), "Form.prefab"); },
                testing::ThrowsMessage<TemplateError>(testing::StrEq(expected)));
  }
}

TEST_F(PackedTemplateTest, RefusesAnExpansionOfFilesThatHaveChangedOrGone) {
  const std::string bytes = Pack(kForm);
  EXPECT_NO_THROW(Prefab::FromPacked(bytes, "Form.prefab"));

  AddSource("Assets/Res/UI/UIForms/Cell.prefab", R"(<Box key="Tick"/>)");
  EXPECT_THAT([&] { Prefab::FromPacked(bytes, "Form.prefab"); },
              testing::ThrowsMessage<FormatError>(HasSubstr("another 'Assets/Res/UI/UIForms/Cell.prefab'")));

  // Theme and Cell are now both gone, so the pattern leaves open which of them is named first.
  AssetLibrary::Instance() = {};
  EXPECT_THAT([&] { Prefab::FromPacked(bytes, "Form.prefab"); },
              testing::ThrowsMessage<FormatError>(
                  testing::ContainsRegex("^'Form.prefab' was expanded with '.+', which is missing")));

  std::string otherVersion = bytes;
  // The version follows the four bytes of the magic number, so this changes its first byte.
  otherVersion[4] = static_cast<char>(PackedTemplate::kVersion + 1);
  EXPECT_THAT([&] { PackedTemplate::Read(otherVersion); },
              testing::ThrowsMessage<FormatError>(HasSubstr("pack the content again")));
}

// Whatever the bytes say, they are read within their bounds, and a count that they cannot hold is refused at once.
TEST_F(PackedTemplateTest, SpoiledBytesAreRefusedAndNeverReadPastTheirEnd) {
  const std::string bytes = Pack(kForm);
  ASSERT_NO_THROW(PackedTemplate::Read(bytes));
  for (size_t size = 0; size < bytes.size(); ++size) {
    // A copy of its own, so that the sanitizer sees a read past the end.
    const std::string cut = bytes.substr(0, size);
    EXPECT_THROW(PackedTemplate::Read(cut), FormatError) << size;
  }
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (const char spoiled : {'\x00', '\x7F', '\xFF'}) {
      std::string changed = bytes;
      changed[at] = spoiled;
      // A changed byte may still read well, for example one letter of a text, so success is
      // accepted too. Any exception other than FormatError fails the test.
      try {
        PackedTemplate::Read(changed);
      } catch (const FormatError&) {
      }
    }
  }
  // A number anywhere that names one of the first few texts, or the one just past the last.
  for (size_t at = 0; at + 4 <= bytes.size(); ++at) {
    for (uint32_t index = 0; index < 48; ++index) {
      std::string changed = bytes;
      // Copied bytewise because the offset moves one byte at a time and is seldom aligned for a
      // uint32_t.
      std::memcpy(changed.data() + at, &index, sizeof index);
      try {
        PackedTemplate::Read(changed);
      } catch (const FormatError&) {
      }
    }
  }
  std::string huge;
  // The magic and version are right, so reading gets as far as the last number, which claims far
  // more than the nothing that follows it.
  for (const uint32_t number : {PackedTemplate::kMagic, PackedTemplate::kVersion, 0u, 0xFFFFFFFFu}) {
    package_format::Put(huge, number);
  }
  EXPECT_THAT([&] { PackedTemplate::Read(huge); }, testing::ThrowsMessage<FormatError>(HasSubstr("cut short")));
}

TEST_F(PackedTemplateTest, APackageServesItsTreeAndItsSource) {
  using namespace package_format;
  std::string bytes;
  // This is the magic number of package_format, brought in by the using directive; the packed
  // template inside the last run has its own.
  Put(bytes, kMagic);
  Put(bytes, Kind::Template);
  PutRun(bytes, "Assets/Res/UI/UIForms/Form.prefab");
  PutRun(bytes, "content/templates/Form.prefab");
  PutRun(bytes, Pack(kForm));
  const auto package = AssetPackage::FromBytes(bytes);
  ASSERT_TRUE(package);
  // The theme and Cell from the constructor stay in the library beside the package, so the digests
  // packed with the form still match when Find builds it.
  AssetLibrary::Instance().Mount(package);

  const auto prefab = AssetLibrary::Instance().Find<Prefab>("Assets/Res/UI/UIForms/Form.prefab");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->Root().Name(), "Rum");
  EXPECT_EQ(AssetLibrary::Instance().FindSource("Assets/Res/UI/UIForms/Form.prefab")->Text(), kForm);
  // The digest is that of the XML, not of the packed bytes, so a packed form compares equal to its
  // plain source.
  EXPECT_EQ(AssetLibrary::Instance().FindDigest("Assets/Res/UI/UIForms/Form.prefab"), SourceDigest::Of(kForm));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
