/*
 * Shows the profile of the player whose id the form was opened with. InitInfo clears the view and
 * asks for the profile; the reply arrives at On, which fills the view and rebuilds m_Player. That
 * record is what the interaction menu is opened with and what the league button reads, so both
 * depend on the reply having come.
 */
#include "account/profile/UserInfoFormController.h"

#include "account/FormParts.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuilding1.h"
#include "data/rows/DRPartsown.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/player/UserInfo.h"
#include "panels/items/SLGItemHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

using Msg::EAdmiralPart;

constexpr int kStarsPerQuality = 2;

// Each slot of the ship is a cell of its own in the view, with a frame and an icon.
struct SlotImages {
  Handle<Image> Bg;
  Handle<Image> Icon;
};

// The view gives each slot a type of its own, so a template is needed to read the same two keys
// from all of them.
template <class Slot>
SlotImages ImagesOf(const Slot& slot) {
  return {slot.Keys.Bg, slot.Keys.Icon};
}

// Ties each position to its images. InitInfo walks this list to empty the slots and ShowPart to
// find the one to fill, so a position left out here would be neither cleared nor shown.
std::array<std::pair<EAdmiralPart, SlotImages>, 6> Slots(const UserInfoView& view) {
  return {{{EAdmiralPart::AcDeck, ImagesOf(view.Deck)},
           {EAdmiralPart::AcCannon, ImagesOf(view.Cannon)},
           {EAdmiralPart::AcEmbolon, ImagesOf(view.Embolon)},
           {EAdmiralPart::AcCable, ImagesOf(view.Cable)},
           {EAdmiralPart::AcAnchor, ImagesOf(view.Anchor)},
           {EAdmiralPart::AcBow, ImagesOf(view.Bow)}}};
}

void ShowSlot(const SlotImages& slot, int star, const std::string& icon) {
  // Whole division puts two stars on each frame: 0 and 1 give QualityBg1, 2 and 3 give QualityBg2,
  // and 5 gives QualityBg3. An empty slot is drawn with star 0 and so gets the first frame.
  const std::string frame = Format("Bg_CommonUI_QualityBg{0}", star / kStarsPerQuality + 1);
  Utility::SetSprite(slot.Bg, AssetUtility::GetANewUiAsset(frame));
  Utility::SetSprite(slot.Icon, icon);
}

// The short name alone decides: when it is empty the player is shown without a league, whatever
// LeagueName holds.
Markup LeagueTitle(const Msg::NsGetUserInfo& profile) {
  const ForeignText shortName(profile.LeagueShortName);
  if (shortName.Empty()) return Localize("Empty");
  return Localize("U_UnionName", shortName, ForeignText(profile.LeagueName));
}

}  // namespace

void UserInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.BtnShowLeague->OnClick.Add(this, &Self::OnClickShowLeague);
  m_View.BtnInteract->OnClick.Add(this, [this] { UIExtension::OpenUIForm(UIFormId::UserInteract, m_Player); });
}

void UserInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Added before InitInfo sends its request, so that the handler is in place when the reply comes.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  const auto uid = OpenedWith<Parameters>(userData);
  if (!uid) return Close();
  InitInfo(*uid);
}

void UserInfoFormController::InitInfo(int64_t uid) {
  // Replaces the whole record, so that nothing of the player shown before, such as their league
  // id, is left when the form is refocused on another.
  m_Player = {.Uid = uid};
  // The reply paints only the slots for which it brings a part, so all of them are first set back
  // to the plus icon.
  for (const auto& [position, slot] : Slots(m_View))
    ShowSlot(slot, 0, AssetUtility::GetANewUiAsset("icon_CommonUI_PlusIcon"));
  m_IsSelf = uid == ModelManager::Get<UserInfo>().UserId;
  // What can be done with a player needs their profile: until it comes, the menu would show an empty record.
  m_View.BtnInteract.Object()->SetActive(false);
  m_View.BtnShowLeague.Object()->SetActive(!m_IsSelf);
  GetUserInfo(uid);
}

void UserInfoFormController::GetUserInfo(int64_t uid) {
  m_Player.Uid = uid;
  UserInfo::NcGetUserInfo(uid);
}

// The name was chosen by another player, and is kept as his words, so that every form that the profile leads to shows
// it as typed.
void UserInfoFormController::On(const Msg::NsGetUserInfo& profile) {
  // The id is carried over from the request and the rest comes from the reply. The right side is
  // built in full before it is assigned, so m_Player.Uid still gives the old id there. OrDefault
  // covers a profile without a position.
  m_Player = {.Uid = m_Player.Uid,
              .Name = ForeignText(profile.Name),
              .LeagueId = profile.LeagueId,
              .Pos = {profile.Pos.OrDefault().X, profile.Pos.OrDefault().Y},
              .IconId = profile.HeadIcon,
              .IsReinforeRoomOpen = profile.IsReinforceRoomOpen,
              .Power = profile.FightPower,
              .Level = profile.Level};
  ShowHeadIcon(m_View.HeadIcon, profile.HeadIcon);
  m_View.UserName->SetText(Shown(m_Player.Name));
  m_View.LeagueName->SetText(LeagueTitle(profile));
  m_View.FightPower->SetText(NumberFormatUtils::FormatNum(static_cast<float>(profile.FightPower)));
  for (const Msg::PbPart& part : profile.Parts) ShowPart(part);
  ShowShip(profile.CurResearchGroup);
  // A player without a league leaves the button in view but disabled; InitInfo hides it only on
  // the player's own card.
  m_View.BtnShowLeague->SetEnable(profile.LeagueId > 0);
  // The record is now filled, so the menu may be offered, though not for oneself.
  m_View.BtnInteract.Object()->SetActive(!m_IsSelf);
}

void UserInfoFormController::ShowPart(const Msg::PbPart& record) {
  const AdmiralConfig::Part part(record);
  // A part without a row in its table is passed over, and its slot keeps the empty look from
  // InitInfo.
  if (!part.DRPart) return;
  for (const auto& [position, slot] : Slots(m_View)) {
    if (position == part.Position()) ShowSlot(slot, part.Star, AssetUtility::GetSlgPartsownIcon(part.DRPart->Icon));
  }
}

void UserInfoFormController::ShowShip(int researchGroup) {
  // The research group serves as the city hall's level, and the building row of that level names
  // the picture of the ship.
  const auto hall = TableMgr::GetDataRow<DRBuilding1>(
      SLGItemHelper::GetBuildingTableIdByLevel(Msg::EBuildingType::BtCityHall, researchGroup));
  if (hall) Utility::SetSprite(m_View.ShipModel, AssetUtility::GetAccessoryshipimage(hall->Accessoryshipimage));
}

void UserInfoFormController::OnClickShowLeague() {
  // The league id is 0 from InitInfo until the reply comes, so a tap before then does nothing.
  if (m_Player.LeagueId <= 0) return;
  // A league form that is already open is turned to this league instead of being opened a second
  // time.
  if (const auto open = UIExtension::GetUIFormByTableId(UIFormId::LeagueObserveMain)) {
    HotfixMain::UI().RefocusUIForm(*open, m_Player.LeagueId);
  } else {
    UIExtension::OpenUIForm(UIFormId::LeagueObserveMain, m_Player.LeagueId);
  }
}

UserInfoFormController::Parameters UserInfoFormController::Sample() { return ModelManager::Get<UserInfo>().UserId; }

}  // namespace velmora
