/*
 * Lists the ranks a great king can hand out, with their effects and present holders. OnInit builds
 * one Staff block for each usable row of the rank table and keeps it in m_Staffs under the row's
 * id. Each opening stores the parameter, and Refresh gives every block its holder from the model
 * through SetData, which also decides what the block's button does. A click asks for confirmation
 * first, and only the confirmed action calls ConferRank on the model.
 */
#include "world/kingcity/KingCityRankFormController.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRKingcityrank.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

constexpr const char* kConferRank = "KingCityUiText31";
constexpr const char* kRepealRank = "KingCityUiText32";
// Asks the server to take the rank away.
constexpr int kRepeal = -1;
// Values of this kind are thousandths.
constexpr int kPerMilleType = 2;

void FillAttr(const Handle<CommonText>& name, const Handle<CommonText>& shown, const DRKingcityrank::Effect& effect) {
  const auto attribute = TableMgr::GetDataRow<DRPartsattributelibrary>(effect.RankEffect);
  // An effect whose attribute has no row keeps the texts of the pattern it was cloned from.
  if (!attribute) return;
  // Whole-number division drops the rest: 2500 of the per-mille kind becomes 2 and reads "+2%".
  const int value =
      attribute->AttributesDataType == kPerMilleType ? effect.RankEffectValue / 1000 : effect.RankEffectValue;
  name->SetText(attribute->AttributesDis);
  // Only the plus has to be added, as a negative number brings its own sign: 5 reads "+5%" and -5
  // reads "-5%".
  shown->SetText(Format("{0}{1}%", effect.RankEffectValue > 0 ? "+" : "", value));
}

void Ask(const ShownText& text, Action onConfirm) {
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("KingCityUiText33"), text, std::move(onConfirm)));
}

}  // namespace

KingCityRankFormController::RankAction KingCityRankFormController::ActionFor(bool isGreatKing, const Param& param,
                                                                             const KingCityModel::RankInfo* holder) {
  if (!isGreatKing) return RankAction::None;
  // With no player named there is nobody to confer on, so a held rank can only be repealed and a
  // vacant one offers nothing.
  if (!param.HasUser()) return holder ? RankAction::Repeal : RankAction::None;
  // For player 7, a rank held by 7 offers Repeal, while one that is vacant or held by 9 offers
  // Confer.
  return holder && holder->UserId == param.UserId ? RankAction::Repeal : RankAction::Confer;
}

// A template because the king's area and the cloned staff items have different view types with the
// same element names.
template <class Block, class AttrPattern>
KingCityRankFormController::Staff::Staff(const Block& block, const AttrPattern& attrPattern, const DRKingcityrank& row)
    : m_Block{block.HeadIcon, block.RankTitle, block.Name, block.ClickBtnText, block.ClickBtn}, m_Dr(row) {
  const Handle<SceneObject> attrTemplate = attrPattern.Object();
  // The pattern stays hidden and serves only as the source of clones, each of which is switched on
  // by itself.
  attrTemplate->SetActive(false);
  m_Block.RankTitle->SetText(row.RankName);
  if (m_Block.ClickBtn) m_Block.ClickBtn->OnClick.Add(this, &Staff::OnClickBtn);
  for (const DRKingcityrank::Effect& effect : row.effect) {
    if (effect.RankEffect <= 0) continue;
    const Handle<SceneObject> line = attrTemplate->Clone(block.Content.Object());
    line->SetActive(true);
    // Each line binds its own set of keys. Writing through the pattern's keys would change the
    // hidden pattern and not the clone.
    decltype(attrPattern.Keys) shown;
    shown.Bind(*line->GetOrAddComponent<ReferenceCollector>());
    FillAttr(shown.AttrName, shown.AttrValue, effect);
  }
}

void KingCityRankFormController::Staff::SetData(const KingCityModel::RankInfo* holder, const Param& param) {
  // The block keeps its own copy of the holder, because a click comes long after the caller's
  // pointer was passed in. The reset first clears the former holder for a rank that is now vacant.
  m_Data.reset();
  if (holder) m_Data = *holder;
  m_Param = param;
  // The king's own rank goes with the throne: it is neither conferred nor repealed.
  const bool isKingsRank = EStaffType{m_Dr.RankType} == EStaffType::GreatKing;
  m_Action =
      isKingsRank ? RankAction::None : ActionFor(ModelManager::Get<KingCityModel>().IsGreatKing(), param, holder);
  // A block may come without a button, so the button and its label are touched only when there is
  // one.
  if (const auto button = m_Block.ClickBtn) {
    button->Object().SetActive(m_Action != RankAction::None);
    m_Block.ClickBtnText->SetText(Localize(m_Action == RankAction::Repeal ? kRepealRank : kConferRank));
  }
  const Handle<CommonImage> icon = m_Block.HeadIcon;
  if (!holder) {
    m_Block.Name->SetText("[ - ] : - ");
    // A vacant rank shows its own icon, which also stands in below when the holder's avatar has no
    // row.
    return Utility::SetSprite(icon, AssetUtility::GetPveProfessionIcon(m_Dr.RankIcon));
  }
  m_Block.Name->SetText(Format("[{0}] :{1} "_markup, Shown(holder->LeagueName), Shown(holder->UserName)));
  const auto avatar = TableMgr::GetDataRow<DRAvatarcards>(holder->UserIcon);
  Utility::SetSprite(
      icon, avatar ? AssetUtility::GetHeroCardSD(avatar->HeroHead) : AssetUtility::GetPveProfessionIcon(m_Dr.RankIcon));
}

void KingCityRankFormController::Staff::OnClickBtn() {
  const Markup rank = Markup::OfGame(m_Dr.RankName);
  const KingCityModel& model = ModelManager::Get<KingCityModel>();
  if (m_Action == RankAction::Repeal && m_Data) {
    // The id is copied into the action, so the confirmed repeal hits the player named in the
    // question even if SetData has changed the block in the meantime.
    const int64_t holder = m_Data->UserId;
    return Ask(Localize("KingCityUiText37", Shown(m_Data->UserName), rank),
               Action(this, [&model, holder] { model.ConferRank(kRepeal, holder); }));
  }
  if (m_Action != RankAction::Confer) return;
  const Markup user = Format("{0}"_markup, m_Param.UserName);
  // A held rank gets the question that also names the present holder, a vacant one the shorter
  // question.
  const Markup text = m_Data ? Localize("KingCityUiText35", rank, Shown(m_Data->UserName), user, rank)
                             : Localize("KingCityUiText34", rank, user, rank);
  // Rank and player are captured by value for the same reason as in the repeal.
  Ask(text, Action(this, [&model, id = m_Dr.Id, user = m_Param.UserId] { model.ConferRank(id, user); }));
}

void KingCityRankFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  for (const bool officers : {true, false}) {
    (officers ? m_View.OfficerTab : m_View.ServantTab)->AddTabClickEvent({this, [this, officers] {
                                                                            SelectTab(officers);
                                                                          }});
  }
  m_View.StaffItem.Object()->SetActive(false);
  for (const DRKingcityrank& row : TableMgr::Rows<DRKingcityrank>()) {
    const auto type = EStaffType{row.RankType};
    if (type == EStaffType::GreatKing) {
      // The king's block already stands in the view, so it is filled in place, while officers and
      // servants get a clone of StaffItem.
      const auto& area = m_View.GreatKingArea;
      area.Object()->SetActive(true);
      m_Staffs[row.Id] = MakeRef<Staff>(area.Keys, area.Keys.AttrItem, row);
      continue;
    }
    // Rows of another type get no block, and Refresh therefore never looks them up.
    if (type != EStaffType::Officer && type != EStaffType::Servant) continue;
    const auto content = type == EStaffType::Officer ? m_View.OfficerContent : m_View.ServantContent;
    const auto block = m_View.StaffItem.Object()->Clone(content.Object());
    block->SetActive(true);
    const auto collector = block->GetOrAddComponent<ReferenceCollector>();
    // The collector is refreshed before Bind takes the clone's elements from it.
    collector->Refresh();
    KingCityRankView::StaffItemView keys;
    keys.Bind(*collector);
    m_Staffs[row.Id] = MakeRef<Staff>(keys, keys.AttrItem2, row);
  }
}

void KingCityRankFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  // The stored parameter is replaced at each opening, even by nothing, so the player of an earlier
  // opening cannot be conferred on by mistake.
  m_Param = param ? std::optional<Param>(*param) : std::nullopt;
  // The tab is chosen before Refresh, which reads it to decide which area to show.
  m_View.Tab->TurnTabOn(m_View.OfficerTab);
  Refresh();
}

void KingCityRankFormController::SelectTab(bool showOfficer) {
  m_View.OfficerArea.Object()->SetActive(showOfficer);
  m_View.ServantArea.Object()->SetActive(!showOfficer);
}

void KingCityRankFormController::Refresh() {
  SelectTab(m_View.OfficerTab->IsOn());
  // Opened without the form's parameter, it names no one to confer on and leaves the blocks as they are.
  if (!m_Param) return;
  const auto& ranks = ModelManager::Get<KingCityModel>().m_Rank.m_Ranks;
  for (const auto& [id, staff] : m_Staffs) {
    // Blocks and ranks share the rank row's id as their key. A rank missing from the model's map
    // is vacant, and its block receives null.
    const auto holder = ranks.find(id);
    staff->SetData(holder == ranks.end() ? nullptr : &holder->second, *m_Param);
  }
}

}  // namespace velmora
