/*
 * Fills one recycled row with an alliance's details and sends the player's taps on it to the
 * server or to the list's owner. The constructor binds the template, wires the buttons once and
 * asks the pool for a flag, which may come before or after the first Show. Show then runs for each
 * alliance the row takes on, replacing the id and delegate that the button handlers read.
 */
#include "social/alliance/LeagueItem.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "data/rows/DRUnionmainlevel.h"
#include "engine/text/Shown.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "models/league/League.h"
#include "panels/league/LeagueIcon.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

LeagueItem::LeagueItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // The handlers read m_LeagueId when clicked, so Show never has to wire them again.
  m_View.BtnJoin->OnClick.Add(this, [this] { League::NcApplyLeague(m_LeagueId); });
  m_View.BtnRevocation->OnClick.Add(this, [this] { League::NcRevocationApply(m_LeagueId); });
  m_View.BtnObserve->OnClick.Add(this, [this] {
    if (m_OnObserve) m_OnObserve(m_LeagueId);
  });
  // The flag goes back to its pool with the row.
  m_Flag = UIEntityBase::Pop<LeagueIcon>(m_WhileAlive, {}, {this, [this](LeagueIcon& flag) {
                                                              flag.SetParent(m_View.LeagueIconAnchor.Object());
                                                              m_FlagReady = true;
                                                              // Draws the icon that Show stored if it ran before
                                                              // the flag came; with none stored yet, the next Show
                                                              // draws it.
                                                              if (m_Icon) flag.Setup(*m_Icon);
                                                            }});
}

void LeagueItem::Show(const League::LeagueSimpleInfo& info, Delegate<void(int64_t)> onObserve) {
  m_LeagueId = info.Id;
  m_OnObserve = std::move(onObserve);
  m_View.LabName->SetText(Localize("U_UnionName", Shown(info.ShortName), Shown(info.Name)));
  m_View.LabMaster->SetText(Shown(info.ChiefName));
  m_View.LabPower->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(info.BattlePower)));
  SetApplied(info.Applied);
  const auto level = TableMgr::FindDataRow<DRUnionmainlevel>(info.Level);
  // The limit is the first entry of ClassNum: 37 members with a first entry of 50 read "37/50",
  // and without a level row "37/0".
  const int limit = level && !level->ClassNum.empty() ? level->ClassNum[0] : 0;
  m_View.LabMemberNum->SetText(Format("{0}/{1}", info.MemberCount, limit));
  const auto language = TableMgr::FindDataRow<DRMainlanguage>(info.Langue);
  m_View.LabLangue->SetText(language ? language->MainLanguage.GetString() : "");
  // Stored even while the flag is missing, since the constructor's callback draws from it.
  m_Icon = info.Icon;
  if (m_FlagReady) m_Flag->Setup(*m_Icon);
}

void LeagueItem::SetApplied(bool applied) {
  m_View.BtnJoin.Object()->SetActive(!applied);
  m_View.BtnRevocation.Object()->SetActive(applied);
}

}  // namespace velmora
