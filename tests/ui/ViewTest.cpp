#include <gmock/gmock.h>

#include "engine/prefab/Prefab.h"
#include "ui/support/UIFixture.h"
#include "views/ui/InputMessage.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::HasSubstr;

// The views are written from the game's templates; here one of them is bound on trees that differ from its template,
// as an instance would after the template changed without a rebuild.
class ViewTest : public UIFixture {
 protected:
  ViewTest() { StartUI({}); }

  static Handle<SceneObject> Build(const std::string& xml) { return Prefab::FromText(xml)->Instantiate(); }
};

TEST_F(ViewTest, AViewGivesEachKeyedElementItsComponentsAndOnlyThose) {
  const auto root = Build(R"(<Column>
      <CommonButton key="Mask"/><InputField key="InputField" tint="white"/><Text key="CharLength" text="4/20"/>
      <Text key="BtnOKText"/><Text key="LabTime" with="CommonTimer"/><CommonButton key="BtnOK" tint="white"/>
      <Text key="Title"/><CommonButton key="BtnClose" tint="white"/></Column>)");
  InputMessageView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());

  EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
  EXPECT_EQ(view.CharLength->GetText(), "4/20");
  EXPECT_TRUE(view.LabTime.Get<CommonTimer>());
  const Handle<Text> plain = view.Title;  // a base of the tag's component
  EXPECT_EQ(plain, view.Title.Get<Text>());
  EXPECT_EQ(view.BtnOKText.Object()->Name(), "BtnOKText");
  // Asking for a component that the template does not give the element does not compile:
  // view.CharLength.Get<CommonTimer>();
}

TEST_F(ViewTest, AKeyThatTheTreeLacksOrAnElementWithoutItsComponentIsAnErrorNamingIt) {
  const auto root = Build(R"(<Column>
      <CommonButton key="Mask"/><InputField key="InputField"/><Text key="BtnOKText"/><Text key="LabTime"/>
      <CommonButton key="BtnOK"/><Image key="Title"/><CommonButton key="BtnClose"/></Column>)");
  InputMessageView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());

  EXPECT_THAT(m_Log.Errors(), ElementsAre(HasSubstr("The view of 'ui/InputMessage' finds no element 'CharLength'"),
                                          HasSubstr("finds 'Title' without its CommonText")));
  EXPECT_FALSE(view.CharLength);
  EXPECT_FALSE(view.Title);
  EXPECT_THROW(view.CharLength->SetText("1"), std::exception);
  // A component named in the template but gone from the element is simply empty.
  EXPECT_FALSE(view.LabTime.Get<CommonTimer>());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
