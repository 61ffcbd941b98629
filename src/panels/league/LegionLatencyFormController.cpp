/*
 * Lets a player choose how long a rally waits. SelectLegionLatency stops at the first condition
 * the player fails, and otherwise opens the form with the caller's parameters as its user data.
 * OnInit ties each option button to its seconds once, while OnOpen keeps the parameters of each
 * opening and shows the target from them. A tap then hands the seconds to the callback in those
 * parameters and closes the form.
 */
#include "panels/league/LegionLatencyFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/league/LegionModel.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/SystemLock.h"
#include "panels/params/LeagueUnjoinTab.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/Rowless.h"
#include "ui/ids/panels/League.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// The waits that the three options offer, in seconds.
// The seconds of each option, in the order of the template's options.
constexpr int kOptionSeconds[] = {300, 1800, 3600};

void OfferToJoinAnAlliance() {
  // The lambda captures nothing, so the confirm form may keep it after this function has returned.
  const auto join = [] {
    // The grid's form closes even when the Union lock then keeps the join window shut.
    UIExtension::CloseUIForm(UIFormId::GridDetail);
    if (SystemLock::IsMatch(ESystemLockType::Union, true))
      UIExtension::OpenUIForm(UIFormId::LeagueUnjoinMain, LeagueUnjoinTab::Join);
  };
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("FightSet10"), Localize("FightSet1"), Localize("FightSet13"),
                                            Localize("FightSet2"), {}, join));
}

}  // namespace

void LegionLatencyFormController::SelectLegionLatency(Parameters parameters) {
  if (ModelManager::Get<League>().LeagueId <= 0) return OfferToJoinAnAlliance();
  // The attribute works as a switch here: any value from 1 up lets the player on.
  if (CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtUnlockAssembleLegion) < 1)
    return ErrorCodeManager::ShowLocalizedMessage("FightSet3");
  if (ModelManager::Get<LegionModel>().HasLegionCommandedByCurrentPlayer())
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrLegionAlreadyExist);
  UIExtension::OpenUIForm(UIFormId::LegionLatency, std::move(parameters));
}

void LegionLatencyFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The build stops when the template gains or loses an option without a matching wait, so the
  // loop cannot run past either array.
  static_assert(std::size(kOptionSeconds) == std::tuple_size_v<decltype(m_View.Option)>);
  for (size_t option = 0; option < std::size(kOptionSeconds); ++option) {
    // The seconds are copied into each listener, so the second button hands over 1800 whatever the
    // loop does later. The parameters are read only at the tap, so one listener serves every
    // opening.
    m_View.Option[option]->OnClick.Add(this, [this, seconds = kOptionSeconds[option]] {
      OnSelected(seconds);
      Close();
    });
  }
}

void LegionLatencyFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Opened without parameters, the form closes before it touches the view or the parameters it
  // kept.
  if (!parameters) return Close();
  m_Parameters = *parameters;
  // A target whose picture is unknown still may be rallied against.
  const auto avatar = m_View.Avatar;
  if (m_Parameters.Avatar.empty()) {
    Utility::ClearSprite(avatar);
    avatar->SetEnabled(false);
  } else {
    Utility::SetSprite(avatar, m_Parameters.Avatar);
  }
  // A player's name, or a monster's from the tables: either goes in as it reads.
  m_View.Name->SetText(m_Parameters.Name);
  m_View.Level->SetText(Localize("SlgBuildingNameGrade", m_Parameters.Level));
}

void LegionLatencyFormController::OnSelected(int seconds) {
  // The callback may be empty; a tap then only closes the form.
  if (m_Parameters.Callback) m_Parameters.Callback(seconds);
}

LegionLatencyFormController::Parameters LegionLatencyFormController::Sample() {
  // Only the picture comes from the table; the name and level of the sample are fixed here.
  const auto& beast = *TableMgr::GetDataRow<DRMonsterslg>(1);
  return {.Name = "Old Harbour Kraken", .Level = 30, .Avatar = AssetUtility::GetSlgMonsterIconAsset(beast.Icon)};
}

}  // namespace velmora
