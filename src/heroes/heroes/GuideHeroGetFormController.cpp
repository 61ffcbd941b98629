#include "heroes/heroes/GuideHeroGetFormController.h"

#include "base/Log.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroURFrame.h"
#include "ui/effects/SpineHelper.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 80;

}  // namespace

void GuideHeroGetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(RC().Get("GuideNode"));
  // Both steps point at the one button.
  m_GuideNodeMgr->AddNode("touch_HeroGet_confirm", RC().Get("BtnOk"));
  m_GuideNodeMgr->AddNode("touch_HeroGet_close", RC().Get("BtnOk"));
  for (size_t i = 0; i < m_StarArr.size(); ++i) m_StarArr[i] = RC().Get(Format("Star_0{0}", i + 1));
  m_HeroGetAnimation = RC().Get<Animator>("HeroGetAnimation");
  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    const auto [known, added] = m_Fragment2HeroDict.try_emplace(hero.FragmentId, hero.Id);
    if (!added) Log::Error("DrMainhero {0} fragment  exits {1}", hero.Id, known->second);
  }
  RC().Get<CommonButton>("BtnOk")->OnClick.Add(this, &Self::Close);
  RC().Get<CommonButton>("Bg")->OnClick.Add(this, &Self::Close);
}

void GuideHeroGetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The staged scene opens it with nothing: it shows the first hero then.
  m_Param = userData.GetOr(Param{kFirstHero});
  m_Result = {.ID = m_Param.HeroId, .Num = 1, .ItemType = LootGoodsType::Slghero};
  ShowHeroInfo();
}

void GuideHeroGetFormController::OnClose(const UserData& userData) {
  RecycleFigure();
  UGuiFormController::OnClose(userData);
}

void GuideHeroGetFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  if (m_spineEntity) m_spineEntity->SetOrder(FigureOrder());
}

void GuideHeroGetFormController::RecycleFigure() { SpineHelper::RecycleSpine(std::exchange(m_spineEntity, nullptr)); }

void GuideHeroGetFormController::ShowHeroInfo() {
  RC().Get("Fragment")->SetActive(false);
  if (!m_HeroGetAnimation->Play("HeroGet_in")) Log::Error("GuideHeroGet has no clip HeroGet_in");
  const auto hero = TableMgr::FindDataRow<DRMainhero>(m_Result.ID);
  if (!hero) return;
  m_HeroEntity = hero;
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid);
  if (!card) return;
  RC().Get<Text>("HeroName")->SetText(card->Name.ToString());
  LoadFigure(card->SpanDrawTexture);
  for (size_t i = 0; i < m_StarArr.size(); ++i) m_StarArr[i]->SetActive(static_cast<int>(i) < card->Star);
  const auto badge = RC().Get<Image>("HeroUR");
  badge->Object().SetActive(true);
  Utility::SetSprite(badge, Ur2ImageAsset(card->UR));
}

void GuideHeroGetFormController::LoadFigure(const std::string& assetName) {
  RecycleFigure();
  m_spineEntity = SpineHelper::LoadSpine({.AssetName = assetName,
                                          .AniName = SpineEntity::SpineAniName::Idle,
                                          .AniPath = SpineEntity::SpineAniPath::HeroSpine,
                                          .ParentObj = RC().Get("Hero_Img"),
                                          .LoadSuccessCallback = {this, [this](SkeletonEntity& figure) {
                                                                    figure.SetPosition(Vector3(0));
                                                                    figure.SetScale(Vector3(kFigureScale));
                                                                    figure.SetOrder(FigureOrder());
                                                                  }}});
}

void GuideHeroGetFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroGet_confirm") {
    // The second hero follows on the same form, and the check lets the next step start over it.
    OnOpen(Param{kSecondHero});
  } else if (evt == "touch_HeroGet_close") {
    Close();
  }
}

}  // namespace velmora
