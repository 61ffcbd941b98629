/*
 * Shows one item in a cell, choosing between two looks that share the template: the plain item and
 * the framed hero. Init must come first, as it stores the cell's object, binds the view and
 * connects the press events. SetSlgPropId then picks the look from the item's row and keeps its
 * name, which the press handlers show and hide.
 */
#include "panels/items/Output.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr int kHeroItemType = 17;

// Tolerates a template that lacks the element.
void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Output::Init(const Handle<SceneObject>& go) {
  m_Go = go;
  const auto rc = m_Go->GetOrAddComponent<ReferenceCollector>();
  m_View.Bind(*rc);
  m_ItemBg = m_View.ItemBg.Get<Image>();
  m_HeroBtn = m_View.HeroIcon.Get<CommonButton>();
  // The background and the hero button are each optional, so either is connected only if the
  // template has it.
  if (m_View.ItemBg) {
    m_View.ItemBg->onPressDown.Set(Action(this, &Output::OnShowItemTips));
    m_View.ItemBg->onPressUp.Set(Action(this, &Output::OnHideItemTips));
  }
  if (m_HeroBtn) {
    m_HeroBtn->onPressDown.Set(Action(this, &Output::OnShowHeroTips));
    m_HeroBtn->onPressUp.Set(Action(this, &Output::OnHideHeroTips));
  }
}

void Output::SetSlgPropId(int id) {
  // Hidden before the lookup, so that a reused cell does not keep showing its previous item when
  // the new id has no row.
  m_Go->SetActive(false);
  const auto item = TableMgr::GetDataRow<DRSlgprop>(id);
  if (!item) return;
  m_Name = item->Name.Val();
  m_Go->SetActive(true);
  if (item->Type == kHeroItemType) {
    SetHeroInfo(item->Texture, item->Grade);
  } else {
    SetItemInfo(item->Texture);
  }
}

// Draws only: neither the name for the tip nor the visibility of the whole cell changes here, as
// SetSlgPropId takes care of both.
void Output::SetHeroInfo(const std::string& texture, int grade) {
  SetShown(m_View.Item, false);
  SetShown(m_View.Hero, true);
  Utility::SetSprite(m_View.HeroIcon, AssetUtility::GetSlgPropIconAsset(texture), true, false);
  Utility::SetSprite(m_View.HeroFrame, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_HeroQualityBg{0}", grade)),
                     true, false);
}

void Output::SetItemInfo(const std::string& texture) {
  SetShown(m_View.Item, true);
  SetShown(m_View.Hero, false);
  Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetSlgPropIconAsset(texture));
}

void Output::OnShowItemTips() { ShowTips(true); }
void Output::OnHideItemTips() { ShowTips(false); }
void Output::OnShowHeroTips() { ShowTips(true); }
void Output::OnHideHeroTips() { ShowTips(false); }

void Output::ShowTips(bool show) {
  SetShown(m_View.OutputNameTips, show);
  // The text is written on showing only, from the name stored by the last id that had a row.
  if (show && m_View.OutputName) m_View.OutputName->SetText(m_Name);
}

}  // namespace velmora
