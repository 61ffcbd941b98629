/*
 * Shows the player's saved map signs as a scrolling list under a bar of tag tabs. SelectTag stores
 * the tag, redraws the tabs and reloads m_Signs from UserMapSign; the widgets then draw by index
 * through FillTag and FillRow, so m_Tags and m_Signs must be filled before Show is called on them.
 * The row buttons change nothing here themselves: an added or removed sign comes back as an event,
 * and OnSignsChanged reloads the list and the count.
 */
#include "world/search/MapSignListFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuerypagetab.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "panels/helpers/CellFocus.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/world/Search.h"
#include "world/search/MapSignInsertFormController.h"

namespace velmora {
namespace {

constexpr Color kFullColor{1, 0, 0, 1};

}  // namespace

void MapSignListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Taken before RefreshSignNum can turn the text red, so that the template's own color can be put
  // back.
  m_SignNumOriginalColor = m_View.TextCount->GetColor();
  m_List.Bind(m_View.MapSignsScrollView.Object(), {this, &Self::FillRow});
  InitSignTagBtns();
}

MapSignListFormController::TagButton::TagButton(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  Object()->GetComponent<Button>()->OnClick.Add(this, &TagButton::Tap);
}

// May be called again for another tag: the click listener stays, and Tap passes on the tag and the
// delegate stored last.
void MapSignListFormController::TagButton::Show(const SignTag& tag, bool selected, Delegate<void(int)> onSelect) {
  m_TagId = tag.Id;
  m_View.NameText->SetText(tag.Name);
  m_View.Selected.Object()->SetActive(selected);
  m_OnSelect = std::move(onSelect);
}

void MapSignListFormController::InitSignTagBtns() {
  // The tab of all signs takes index 0, so table rows start at index 1; their ids must differ from
  // kAllTags, or two tabs would be highlighted together.
  m_Tags = {{kAllTags, Localize("TabWhole").Source()}};
  for (const DRQuerypagetab& tag : TableMgr::Rows<DRQuerypagetab>())
    m_Tags.push_back({tag.Id, tag.TabName.GetString()});
  m_TagButtons.Bind(m_View.TagBtnGroup.Object(), m_View.TagBtnItem.Object(), {this, &Self::FillTag});
}

void MapSignListFormController::FillTag(TagButton& button, int index) {
  button.Show(m_Tags.at(index), m_Tags[index].Id == m_TagId, {this, &Self::TapTag});
}

void MapSignListFormController::TapTag(int tagId) {
  // A tap on the current tab is ignored, as SelectTag would reload the list without keeping its
  // position.
  if (tagId != m_TagId) SelectTag(tagId);
}

void MapSignListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  SelectTag(kAllTags);
  RefreshSignNum();
  WhileOpen().Subscribe<UserMapSign::EARemoveMapSign>(this, &Self::OnSignsChanged);
  // A sign can be edited while the list stays open behind.
  WhileOpen().Subscribe<UserMapSign::EAAddMapSign>(this, &Self::OnSignsChanged);
}

void MapSignListFormController::SelectTag(int tagId) {
  m_TagId = tagId;
  // FillTag works out the highlight from m_TagId, so the id is set first and the whole bar is
  // redrawn.
  m_TagButtons.Show(static_cast<int>(m_Tags.size()));
  DataFilterByTagId(false);
}

void MapSignListFormController::DataFilterByTagId(bool keepPosition) {
  m_Signs = ModelManager::Get<UserMapSign>().GetMapSignsByTag(m_TagId);
  m_List.Show(static_cast<int>(m_Signs.size()), keepPosition);
  m_View.HaveNot.Object()->SetActive(m_Signs.empty());
}

void MapSignListFormController::RefreshSignNum() {
  const int count = ModelManager::Get<UserMapSign>().GetMapSignNum();
  const int limit = GetIntConst(TableConst::MaxMapSigns);
  m_View.TextCount->SetText(Localize("MapSignNum", count, limit));
  // With a limit of 50, 49 signs keep the original color and 50 turn it red.
  m_View.TextCount->SetColor(count < limit ? m_SignNumOriginalColor : kFullColor);
}

void MapSignListFormController::OnSignsChanged() {
  // The position is kept, so that deleting a sign far down does not send the player back to the
  // top.
  DataFilterByTagId(true);
  RefreshSignNum();
}

void MapSignListFormController::FillRow(SignRow& row, int index) {
  const UserMapSign::MapSign& sign = m_Signs.at(index);
  row.View.SignName->SetText(sign.Name);
  row.View.SignPos->SetText(StringHelper::FormatLongitudeLatitude(sign.Pos));
  if (const auto tag = TableMgr::GetDataRow<DRQuerypagetab>(sign.TagId)) {
    Utility::SetSprite(row.View.SignTagIcon, AssetUtility::GetSignTagIconAsset(tag->TabIcon));
  }

  // A row is reused for other signs, so its listeners last only while it shows this one. The
  // actions copy the sign, because m_Signs may be replaced before a click.
  const auto onClick = [&](const Handle<CommonButton>& button, auto action) {
    row.WhileShown().Listen(button->OnClick, this, action);
  };
  onClick(row.View.BtnDelete, [sign] { UserMapSign::NcRemoveMapSign(sign.Pos); });
  onClick(row.View.BtnEdit, [sign] {
    UIExtension::OpenUIForm(UIFormId::MapSignInsert, MapSignInsertParam{sign.Name, sign.Pos});
  });
  onClick(row.View.BtnGoto, [this, sign] {
    Close();
    FocusCell(sign.Pos, false);
  });
}

}  // namespace velmora
