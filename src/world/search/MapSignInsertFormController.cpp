/*
 * Edits the name and tag of one cell's bookmark. The tag choices are built once in OnInit, and
 * each opening fills the form from the cell's present sign or, without one, from the parameters.
 * The button checks the name, then asks before replacing a sign or checks the limit for a new one.
 * After the request is sent, the form stays open until EAAddMapSign arrives.
 */
#include "world/search/MapSignInsertFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuerypagetab.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/world/UserMapSign.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

void MapSignInsertFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnOk->OnClick.Add(this, &Self::BtnOkClick);
  InitSignTags();
}

void MapSignInsertFormController::InitSignTags() {
  for (const DRQuerypagetab& tag : TableMgr::Rows<DRQuerypagetab>()) {
    // Each row gets its own copy of the template item, which is switched on because a clone takes
    // over the active state of its source.
    const auto choice = m_View.SignTagItem.Object()->Clone(m_View.TagGroup.Object());
    choice->SetActive(true);
    MapSignTagItem& item = m_TagItems.emplace_back(MapSignTagItem{.TagId = tag.Id});
    item.View.Bind(*choice->GetComponent<ReferenceCollector>());
    item.View.Name->SetText(tag.TabName);
    Utility::SetSprite(item.View.Icon, AssetUtility::GetSignTagIconAsset(tag.TabIcon));
    // Captures the id by value: a reference to the item would dangle once the vector grows and
    // moves its elements.
    item.View.BtnSelect->OnClick.Add(this, [this, id = tag.Id] { SelectTag(id); });
  }
}

void MapSignInsertFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  // Copied because the position is needed again when the button is pressed, long after this call.
  m_Param = *param;
  SetSignInfo();
  // Bound to the open scope, so a closed form does not react to signs added later.
  WhileOpen().Subscribe<UserMapSign::EAAddMapSign>(this, &Self::OnAddMapSign);
}

void MapSignInsertFormController::SetSignInfo() {
  // A sign already on the cell takes precedence over the proposed name.
  if (const auto sign = ModelManager::Get<UserMapSign>().GetMapSignByPos(m_Param.Pos)) {
    m_View.SignName->SetText(sign->Name);
    SelectTag(sign->TagId);
  } else {
    // Passes the name to SetText in its own type, so a ForeignText is not turned into a plain
    // string on the way.
    std::visit([this](const auto& name) { m_View.SignName->SetText(name); }, m_Param.Name);
    // The first tag is the default. The test is needed because front() on an empty vector is
    // undefined.
    if (!m_TagItems.empty()) SelectTag(m_TagItems.front().TagId);
  }
  m_View.Position->SetText(StringHelper::FormatLongitudeLatitude(m_Param.Pos));
}

void MapSignInsertFormController::SelectTag(int tagId) {
  m_TagId = tagId;
  for (const MapSignTagItem& item : m_TagItems) {
    // Both marks are set on every item, so choosing one tag also unmarks the one before.
    for (const auto& mark : {item.View.Selected, item.View.Selected2}) mark.Object()->SetActive(item.TagId == tagId);
  }
}

void MapSignInsertFormController::BtnOkClick() {
  // A name of unsuitable length stops here, before any question or request.
  if (StringLengthUtil::StringLengthIllegal(m_View.SignName->GetText(), StringLengthUtil::GenericNameMaxCount, 1)) {
    return ErrorCodeManager::ShowLocalizedMessage("PirateDialogue0004");
  }
  const auto& signs = ModelManager::Get<UserMapSign>();
  // Replacing a sign adds none to the count, so this branch skips the limit and a player with a
  // full list can still change a bookmark. The request goes out on confirmation.
  if (const auto old = signs.GetMapSignByPos(m_Param.Pos)) {
    const Markup question = Localize("TabContent", old->Name);
    UIExtension::OpenUIForm(UIFormId::Confirm,
                            ConfirmParameters(Localize("TabTitle"), question, {this, &Self::SendAddMapSign}));
  } else if (signs.GetMapSignNum() < GetIntConst(TableConst::MaxMapSigns)) {
    // The count is taken before adding, so it must be below the limit: with a limit of 50, a
    // player with 49 signs may add one and a player with 50 may not.
    SendAddMapSign();
  } else {
    ErrorCodeManager::ShowLocalizedMessage("Tablimit");
  }
}

void MapSignInsertFormController::SendAddMapSign() {
  // The tag and the name are read now, which after a question means at the confirmation and not at
  // the press of the button.
  UserMapSign::NcAddMapSign(m_TagId, m_View.SignName->GetText(), m_Param.Pos);
}

void MapSignInsertFormController::OnAddMapSign() {
  Close();
  ErrorCodeManager::ShowLocalizedMessage("Tabcomplete");
}

MapSignInsertFormController::Parameters MapSignInsertFormController::Sample() {
  return MapSignInsertParam{"Rich waters", {469, 322}};
}

}  // namespace velmora
