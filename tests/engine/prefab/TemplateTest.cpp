/*
 * Feeds small XML templates to the prefab code and checks the scene objects, the expanded tree or
 * the errors that come out. Most tests go through Show, which builds the objects, and then look
 * them up by key with Get or by path with Find. Two call ExpandTemplate or Prefab::FromText
 * directly, because they are about what is read and counted rather than what is built. Files that
 * a template includes, pictures and the theme come from the shared AssetLibrary, so a test adds
 * them before it expands the template that names them.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/prefab/TemplateExpander.h"
#include "engine/prefab/Theme.h"
#include "engine/support/UIStage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class TemplateTest : public testing::Test, protected UIStage {
 protected:
  static void AddTemplate(const std::string& name, std::string xml) {
    // Origin is the name by which errors and the list of read files call this source, while the
    // library finds it under the full path. An Include gives just the bare name: src="Cell"
    // reaches Cell.prefab in the UIForms folder.
    const auto source = MakeRef<TextAsset>(std::move(xml));
    source->Origin = name + ".prefab";
    AssetLibrary::Instance().Add("Assets/Res/UI/UIForms/" + source->Origin, source);
  }
};

TEST_F(TemplateTest, AttributesWinOverStylesAndStylesOverInkAndDefaults) {
  TemplateComponents::Instance().Localize = [](std::string_view key) { return "text of " + std::string(key); };
  // Three font sizes compete: 20 from the style for every Text, 50 that "loud" takes over from
  // "big", and 7 on the element itself. "Plain" has no colour of its own and takes the column's
  // ink; "Styled" gets its red from the named colour through its style.
  Show(R"(<Color name="alarm" value="#F00"/>
          <Style for="Text" font-size="20"/>
          <Style name="big" font-size="50" gap="3"/>
          <Style name="loud" style="big" color="alarm"/>
          <Column ink="black">
            <Text key="Plain">@Greeting</Text>
            <Text key="Styled" style="loud" text="@@home"/>
            <Text key="Own" style="loud" font-size="7"/>
          </Column>)");
  EXPECT_EQ(Get<Text>("Plain")->GetText(), "text of Greeting");
  EXPECT_EQ(Get<Text>("Plain")->FontSize(), 20);
  EXPECT_EQ(Get<Text>("Plain")->GetColor(), Color::Black());
  // A doubled @ stands for one plain @, so this text is not looked up through Localize.
  EXPECT_EQ(Get<Text>("Styled")->GetText(), "@home");
  EXPECT_EQ(Get<Text>("Styled")->FontSize(), 50);
  EXPECT_EQ(Get<Text>("Styled")->GetColor(), Color::Red());
  EXPECT_EQ(Get<Text>("Own")->FontSize(), 7);
}

TEST_F(TemplateTest, PicturesBackgroundsAndFillsAreTheAttributesOnes) {
  // The sprite is added under its full path and asked for as "Plank": the picture folder and the
  // .png ending are filled in.
  const auto plank = MakeRef<Sprite>(MakeRef<Texture>(1, 1, std::vector<uint8_t>(4, 255)));
  AssetLibrary::Instance().Add("Assets/Res/UI_Textures/Plank.png", plank);
  Show(R"(<Column><Box key="Deck" bg="Plank"/><Image key="Flag" sprite="Plank" fill="left" amount="0.25"/></Column>)");
  EXPECT_EQ(Get<Image>("Deck")->GetSprite(), plank);
  EXPECT_TRUE(Get<Image>("Deck")->IsBackground());
  EXPECT_EQ(Get<Image>("Flag")->GetSprite(), plank);
  EXPECT_EQ(Get<Image>("Flag")->Fill(), Image::FillMethod::Left);
  EXPECT_EQ(Get<Image>("Flag")->FillAmount(), 0.25f);
}

// Where a template is used, what it is given "with" adds to what its root has.
TEST_F(TemplateTest, ComponentsGivenWhereATemplateIsUsedAddToItsOwn) {
  AddTemplate("Choices", R"(<Column with="ToggleGroup"/>)");
  Show(R"(<Box><Include key="It" src="Choices" with="Mask"/></Box>)");
  EXPECT_TRUE(Get<ToggleGroup>("It"));
  EXPECT_TRUE(Get<Mask>("It"));
}

TEST_F(TemplateTest, MacrosTakeParametersSlotsAndTheRestOfTheirAttributes) {
  // In the title's text $$ gives one dollar sign and $price its default of 5, hence "Rum: $5".
  // Children without a slot name go to the plain Slot, and the Repeat counts from 1, so it makes
  // Star1 and Star2. "Bare" has neither a title nor anything for the foot, so both conditions drop
  // their elements.
  const auto view = Show(R"(
      <Define name="Card" params="title price=5">
        <Column><Text if="$title" name="Title" text="$title: $$$price"/><Slot/><Row name="Foot" if="$slot-foot"><Slot name="foot"/></Row></Column>
      </Define>
      <Column>
        <Card key="Rum" title="Rum"><Box name="Buy" slot="foot"/><Repeat count="2" from="1"><Box name="Star$i"/></Repeat></Card>
        <Card key="Bare"/>
      </Column>)");
  EXPECT_EQ(view->Find("Rum/Title")->GetComponent<Text>()->GetText(), "Rum: $5");
  EXPECT_TRUE(view->Find("Rum/Star2") && view->Find("Rum/Foot/Buy"));
  EXPECT_FALSE(view->Find("Bare/Title") || view->Find("Bare/Foot"));
}

TEST_F(TemplateTest, KeysBindInTheNearestCollectorAndACopyPointsAtItsOwnParts) {
  AddTemplate("Cell", R"(<Toggle><Box key="Check"/></Toggle>)");
  // A key list is split at its commas: blanks before a key are dropped, those after it stay, and
  // an empty entry binds nothing. So the last box answers to "Left", "Right", "Far " and "Near",
  // and takes its name from the first.
  const auto view = Show(R"(<Column><Box key="Twice" name="First"/><Box key="Twice"/><Include key="Cell" src="Cell"/>
                                  <Box key="Left, Right,Far ,, Near"/></Column>)");
  EXPECT_EQ(Get("Twice")->Name(), "First");
  EXPECT_EQ(Get("Left")->Name(), "Left");
  for (const char* key : {"Right", "Far ", "Near"}) EXPECT_EQ(Get(key), Get("Left")) << key;
  EXPECT_FALSE(Get("Far") || Get(" Near") || Get(""));
  // Keys are case-sensitive, and "Check" is bound in the collector of the included Cell, not in
  // the outer one.
  EXPECT_FALSE(Get("twice") || Get("Check"));
  EXPECT_FALSE(view->GetComponent<ReferenceCollector>()->Get<Text>("Cell"));
  // A key repeated in a template keeps its first object quietly, but adding a taken key by code
  // throws.
  EXPECT_ANY_THROW(view->GetComponent<ReferenceCollector>()->Add("Twice", view));

  // The copy's toggle must switch the copy's own check box; had it kept the reference to the
  // original's, the last check below would fail.
  const auto copy = Get("Cell")->Clone(view);
  copy->GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_TRUE(copy->GetComponent<ReferenceCollector>()->Get("Check")->ActiveSelf());
  EXPECT_FALSE(Get<ReferenceCollector>("Cell")->Get("Check")->ActiveSelf());

  // A key that one copy binds is its own, and the others may bind it too.
  const auto other = Get("Cell")->Clone(view);
  copy->GetComponent<ReferenceCollector>()->Add("Extra", copy);
  EXPECT_NO_THROW(other->GetComponent<ReferenceCollector>()->Add("Extra", other));
  EXPECT_EQ(other->GetComponent<ReferenceCollector>()->Get("Extra"), other);
  EXPECT_EQ(copy->GetComponent<ReferenceCollector>()->Get("Extra"), copy);
  EXPECT_FALSE(Get<ReferenceCollector>("Cell")->Get("Extra"));
}

// A list of seven cells, each with a badge: the cell and the badge are each read once, and every use is a copy.
TEST_F(TemplateTest, AnIncludedFileIsReadOnceForAllItsUses) {
  AddTemplate("Badge", R"(<Box><Text key="Count"/></Box>)");
  AddTemplate("QueueCell", R"(<Row><Include key="Left" src="Badge"/><Include key="Right" src="Badge"/></Row>)");
  const ExpandedTemplate expanded = ExpandTemplate(
      "Queue.prefab", R"(<Column><Repeat count="7"><Include key="Cell$i" src="QueueCell"/></Repeat></Column>)");
  // ElementsAre also fixes the order, that of first use, though the badge is wanted fourteen
  // times.
  EXPECT_THAT(expanded.Files, testing::ElementsAre("Queue.prefab", "QueueCell.prefab", "Badge.prefab"));
  ASSERT_EQ(expanded.Root.Children.size(), 7);
  // Without "from" the count starts at 0, so the seventh cell is Cell6. The key given on the
  // Include ends up on the root of the included file.
  EXPECT_EQ(expanded.Root.Children[6].ValueOf("key"), "Cell6");
  EXPECT_EQ(expanded.Root.Children[6].Children.at(1).ValueOf("key"), "Right");
}

// The limits hold up to their edge: as many repeats as the most elements, and themes that import each other.
TEST_F(TemplateTest, LimitsHoldUpToTheirEdge) {
  // The Repeat is empty, so its count is tested alone, without any elements made by it.
  EXPECT_NO_THROW(Prefab::FromText(R"(<Box><Repeat count="20000"/></Box>)"));
  // The root, the repeat and what it repeats: 20,000 elements, and one more.
  EXPECT_NO_THROW(ExpandTemplate("Crowd.prefab", R"(<Box><Repeat count="19998"><Box/></Repeat></Box>)"));
  EXPECT_THROW(ExpandTemplate("Crowd.prefab", R"(<Box><Repeat count="19999"><Box/></Repeat></Box>)"), TemplateError);
  // A theme that imports itself is the shortest possible ring.
  const auto theme = MakeRef<TextAsset>(R"(<Theme><Import src="Theme.xml"/></Theme>)");
  theme->Origin = "Theme.xml";
  AssetLibrary::Instance().Add(Theme::kAssetName, theme);
  EXPECT_THAT([] { Theme::Shared(); }, testing::ThrowsMessage<TemplateError>(testing::HasSubstr("import each other")));
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLine) {
  AddTemplate("Broken", "<Box>\n\n<Lantern/></Box>");
  AddTemplate("Loop", R"(<Box><Include src="Loop"/></Box>)");
  // The column and its 99 boxes make a hundred elements, so 300 uses come to 30,000, over the
  // limit of 20,000.
  AddTemplate("Crate", R"(<Column><Repeat count="99"><Box/></Repeat></Column>)");
  // The messages are regular expressions searched for within the error, so ".*" leaves the wording
  // between file, line and culprit open.
  const std::pair<const char*, const char*> cases[] = {
      {"<Text>", "Form.prefab:2: bad XML"},
      {"<Lantern/>", "Form.prefab:2: unknown component 'Lantern'"},
      {R"(<Text colour="white"/>)", "Form.prefab:2: .*colour"},
      {R"(<Text style="fancy"/>)", "Form.prefab:2: unknown style 'fancy'"},
      {R"(<Text color="mauve"/>)", "Form.prefab:2: .*mauve"},
      {R"(<Box w="wide"/>)", "Form.prefab:2: .*wide"},
      {R"(<Grid columns="0"/>)", "Form.prefab:2: .*column"},
      {R"(<Image sprite="Nowhere"/>)", "Form.prefab:2: .*Nowhere"},
      {R"(<Toggle check="Tick"/>)", "Form.prefab:2: .*Tick"},
      {R"(<Box sorting-layer="Tip"/>)", "Form.prefab:2: 'sorting-layer' cannot be 'Tip'"},
      {R"(<Sprite sorting-layer="tips"/>)", "Form.prefab:2: 'sorting-layer' cannot be 'tips'"},
      {R"(<Repeat count="2000000000"/>)", "Form.prefab:2: .*count"},
      {R"(<Include src="Broken"/>)", "Broken.prefab:3: .*Lantern"},
      {R"(<Include src="Loop"/>)", "Loop.prefab:1: .*for ever"},
      {R"(<Nest/>)", "Form.prefab:.*for ever"},
      // Each use of a file that is read once counts its hundred elements again.
      {R"(<Repeat count="300"><Include src="Crate"/></Repeat>)", "Form.prefab:2: .*too many elements"},
  };
  for (const auto& [line, message] : cases) {
    const std::string xml = "<Define name=\"Nest\"><Box><Nest/></Box></Define><Box>\n" + std::string(line) + "</Box>";
    EXPECT_THAT([&] { Prefab::FromText(xml, "Form.prefab"); },
                testing::ThrowsMessage<TemplateError>(testing::ContainsRegex(message)));
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
