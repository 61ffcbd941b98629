/*
 * Shows what the viewer may do to one member, and sends the request or opens the follow-up form
 * for the entry tapped. OnOpen copies the member's record, compares the two ranks to choose and
 * enable entries, and registers for messages last. Entries are cloned once and reused, with
 * m_Shown telling which are on show. The president's entry has two faces: a message that a recall
 * is running turns it into a countdown, and OnTimer turns it back at zero. Each entry's Clicks
 * scope holds what a tap currently does, so it is ended before a new meaning is set.
 */
#include "social/alliance/LeagueMemberOperateFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRUnionclassright.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"
#include "social/alliance/LeagueClassChangeFormController.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/panels/Rename.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

namespace {

// ShowRecallBtn binds this dot and OnRecalling closes it, so both must use the same id.
constexpr auto kRecallRedDot = Msg::ERedDotId::LeagueMemberManageRecallPresident;
// Kept as an int because the ranks it is compared with, the viewer's and the member's, are held as
// ints.
constexpr int kPresident = static_cast<int>(ELeagueClass::LC_President);

ELeagueClass ViewerClass() { return static_cast<ELeagueClass>(ModelManager::Get<League>().Authority); }

bool ViewerMay(ELeagueRight right) { return LeagueHelper::CheckRight(ViewerClass(), right); }

}  // namespace

// One entry.

LeagueMemberOperateFormController::OperateButton::OperateButton(Handle<SceneObject> root) : Root(std::move(root)) {
  const auto collector = Root->GetOrAddComponent<ReferenceCollector>();
  collector->Refresh();
  // The whole view is kept, as the recall text and red dot are reached through it; the handles
  // below are shortcuts to its other parts.
  View.Bind(*collector);
  Button = View.Button;
  Label = View.Text;
  NormalImg = View.NormalImg;
  RecallImg = View.RecallImg;
  RecallTimer = View.RecallTimer.Get<CommonTimer>();
  Root->SetActive(true);
}

// Brings back the plain face, undoing ShowRecallBtn. The timer is stopped too, so that a hidden
// countdown does not go on calling OnTimer.
void LeagueMemberOperateFormController::OperateButton::ShowNormalBtn() {
  Root->SetActive(true);
  NormalImg->Object().SetActive(true);
  Label->Object().SetActive(true);
  for (const Handle<SceneObject>& part : {View.RecallImg.Object(), View.RecallText.Object(), View.RecallTimer.Object(),
                                          View.RecallPresidentRedPoint.Object()})
    part->SetActive(false);
  RecallTimer->StopTimer();
}

// Shows the countdown face but does not start the timer; the caller does. The red dot is bound
// within the given scope, and since the caller passes the entry's own Clicks, ending that scope
// releases the dot along with the tap.
void LeagueMemberOperateFormController::OperateButton::ShowRecallBtn(Scope& scope) {
  Root->SetActive(true);
  for (const Handle<SceneObject>& part : {View.RecallImg.Object(), View.RecallText.Object(), View.RecallTimer.Object(),
                                          View.RecallPresidentRedPoint.Object()})
    part->SetActive(true);
  NormalImg->Object().SetActive(false);
  Label->Object().SetActive(false);
  RedDotController::Instance().BindUI(scope, kRecallRedDot, View.RecallPresidentRedPoint.Object());
}

void LeagueMemberOperateFormController::OperateButton::SetEnable(bool enable) {
  // Both images are set whichever is showing, so the look still matches the state after the faces
  // are swapped.
  for (const auto& image : {NormalImg, RecallImg}) {
    if (enable) {
      Utility::ToNormal(image);
    } else {
      Utility::ToGray(image);
    }
  }
  Button->SetEnable(enable);
}

// The menu.

LeagueMemberOperateFormController::Parameters LeagueMemberOperateFormController::Sample() {
  LeagueMember::Param member;
  member.Uid = 1001;
  member.Name = ForeignText("Isolde Marr");
  member.Remark = ForeignText("Scout");
  member.Authority = static_cast<int>(ELeagueClass::LC_Manager);
  return member;
}

int64_t LeagueMemberOperateFormController::RemarkWait(int64_t lastTicks, int64_t coolDownSeconds, int64_t nowTicks) {
  // The cool-down is turned into ticks first, so the only rounding comes at the end and goes down.
  // With a cool-down of 60 seconds and a change 45 seconds ago, 15 remain; with less than one
  // second left the result is already 0, which the caller takes as no wait.
  const int64_t remaining = lastTicks + coolDownSeconds * kTicksPerSecond - nowTicks;
  return remaining <= 0 ? 0 : remaining / kTicksPerSecond;
}

void LeagueMemberOperateFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnTmp->SetActive(false);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.Mask->OnClick.Add(this, &Self::Close);
}

void LeagueMemberOperateFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The controller keeps its fields between openings, so what the last member left behind is
  // cleared before anything can return early.
  m_Param.reset();
  m_ChangeRemarkUI.reset();
  m_TimeLeft = 0;
  m_Shown.fill(false);
  const auto member = OpenedWith<Parameters>(userData);
  // Without a member there is nothing to act on; the form closes before any entry or message
  // handler is added.
  if (!member) return Close();
  m_Param = *member;
  m_View.UserName->SetText(m_Param->GetFullName());

  const int viewer = ModelManager::Get<League>().Authority;
  const int target = m_Param->Authority;
  AddButton(EOperate::LO_MemberInfo, "UR_MemberInfo", true, {this, &Self::MemberInfo});
  // The slot holds one of two entries or none. A president looking at another member may abdicate;
  // anyone looking at the president sees the recall, greyed when he looks at himself; for two
  // members of lower rank the slot stays empty.
  if (viewer == kPresident && target != kPresident) {
    AddButton(EOperate::LO_PresidentChange, "UR_Abdicate", true, {this, &Self::Abdicate});
  } else if (target == kPresident) {
    AddButton(EOperate::LO_PresidentChange, "UR_Recall", viewer != kPresident, {this, &Self::Recall});
    // The recall entry starts with its plain face. The answer to this request switches it to the
    // countdown if a recall is already running.
    League::NcReqLeagueRecallTicks();
  }
  // A missing right leaves an entry out, while an unsuitable rank only greys it. Ranks compare as
  // numbers, the higher outranking the lower: a viewer of rank 3 can promote a member of rank 1
  // but finds the demotion greyed, as rank 1 goes no lower.
  if (ViewerMay(ELeagueRight::UR_PromoteClass)) {
    AddButton(EOperate::LO_Upgrade, "UR_Upgrade", target < viewer, {this, [this] { ChangeClass(true); }});
    // Demotion asks for the promotion right too.
    AddButton(EOperate::LO_Downgrade, "UR_Downgrade", target < viewer && target != 1,
              {this, [this] { ChangeClass(false); }});
  }
  if (ViewerMay(ELeagueRight::UR_ChangeMemberMarks))
    AddButton(EOperate::LO_ChangeRemarks, "UR_Remarks", true, {this, &Self::ChangeRemark});
  if (ViewerMay(ELeagueRight::UR_ExpelMember))
    AddButton(EOperate::LO_Abandon, "UR_Abandon", target < viewer, {this, &Self::Abandon});

  // Added after the entries, so that a recall message finds its slot filled.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void LeagueMemberOperateFormController::OnClose(const UserData& userData) {
  for (auto& button : m_OperateButtons) {
    if (!button) continue;
    button->Clicks.End();
    // A countdown left running would go on calling OnTimer for a menu that is closed.
    button->RecallTimer->StopTimer();
    button->Root->SetParent(Object());
    button->Root->SetActive(false);
  }
  m_Shown.fill(false);
  // From here the member is gone, which is why the confirmation callbacks below carry their own
  // copy of the id.
  m_Param.reset();
  UGuiFormController::OnClose(userData);
}

LeagueMemberOperateFormController::OperateButton* LeagueMemberOperateFormController::Slot(EOperate slot) {
  const auto index = static_cast<size_t>(slot);
  // Null for a slot not shown in this opening, even if its button exists from an earlier one; the
  // recall handler and OnTimer rely on that.
  return m_Shown[index] ? m_OperateButtons[index].get() : nullptr;
}

void LeagueMemberOperateFormController::AddButton(EOperate slot, const std::string& key, bool enabled, Action action) {
  auto& button = m_OperateButtons[static_cast<size_t>(slot)];
  if (!button) button = std::make_unique<OperateButton>(m_View.BtnTmp->Clone(m_View.ScrollRoot));
  // Ends the tap of an earlier use, so that one click does not run two actions.
  button->Clicks.End();
  button->SetEnable(enabled);
  button->Label->SetText(Localize(key));
  button->Clicks.Listen(button->Button->OnClick, this, [action = std::move(action)] { action(); });
  // A reused entry may have been left with its recall face when the menu last closed, so the plain
  // one is set each time.
  button->ShowNormalBtn();
  button->Root->SetParent(m_View.ScrollRoot, false);
  button->Root->SetAsLastSibling();
  m_Shown[static_cast<size_t>(slot)] = true;
}

bool LeagueMemberOperateFormController::ViewerIsPresident() const {
  return ModelManager::Get<League>().Authority == kPresident;
}

// The member's rank comes from the copy taken at opening, whereas ViewerIsPresident reads the
// model afresh.
bool LeagueMemberOperateFormController::TargetIsPresident() const {
  return m_Param && m_Param->Authority == kPresident;
}

// The menu stays open beneath the member's page.
void LeagueMemberOperateFormController::MemberInfo() { UIExtension::OpenUIForm(UIFormId::UserInfo, m_Param->Uid); }

void LeagueMemberOperateFormController::Abdicate() {
  // The id is copied because closing the menu clears m_Param, and the confirmation may still be up
  // by then.
  const int64_t uid = m_Param->Uid;
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("UR_Abdicate"),
                                                               Localize("UR_Abdicate_DESC", m_Param->GetFullName()),
                                                               Action(this, [this, uid] {
                                                                 League::NcAbdicate(uid);
                                                                 // The menu stays open while the question is asked
                                                                 // and closes only on a yes; it may have been closed
                                                                 // in the meantime, hence the check.
                                                                 if (IsOpen()) Close();
                                                               })));
}

void LeagueMemberOperateFormController::Recall() {
  UIExtension::OpenUIForm(
      UIFormId::Confirm, ConfirmParameters(Localize("UR_Recall"), Localize("RecallPresidentInfo"), Action(this, [this] {
                                             // The request names no member: a recall concerns the
                                             // president, and this entry is offered only on his
                                             // row.
                                             League::NcReqLeagueRecall();
                                             if (IsOpen()) Close();
                                           })));
}

void LeagueMemberOperateFormController::ChangeClass(bool upgrade) {
  // The confirmation form gets its own copy of the record, made before Close clears m_Param. The
  // menu can therefore go at once, without waiting for the answer.
  UIExtension::OpenUIForm(UIFormId::LeagueClassChange,
                          LeagueClassChangeFormController::Param{.m_Member = *m_Param, .m_bUpgrade = upgrade});
  Close();
}

void LeagueMemberOperateFormController::Abandon() {
  // Works as Abdicate does: the id is kept for the callback, and the menu closes once the removal
  // is confirmed.
  const int64_t uid = m_Param->Uid;
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("UR_Abandon"), Localize("LeagueAbadonDesc"),
                                                               Action(this, [this, uid] {
                                                                 League::NcAbandonMember(uid);
                                                                 if (IsOpen()) Close();
                                                               })));
}

void LeagueMemberOperateFormController::ChangeRemark() {
  const int64_t uid = m_Param->Uid;
  ConfirmChangeNameParam dialog;
  dialog.m_Title = Localize("UR_Remarks");
  dialog.m_Desc = Localize("UR_Remark_DESC", m_Param->GetFullName());
  dialog.m_NeedCost = false;
  dialog.m_Originate = m_Param->Remark;
  dialog.IsTimeLmt = true;
  dialog.CloseUiWhenComfirm = true;
  dialog.m_Confirm = {this, [this, uid](const std::string& remark) {
                        League::NcChangeRemark(uid, remark);
                        if (IsOpen()) Close();
                      }};
  // The form's id is kept so that the answer to the request below can find this dialog; the
  // handler ignores an answer while no id is set.
  m_ChangeRemarkUI = UIExtension::OpenUIForm(UIFormId::ConfirmChangeName, dialog);
  League::NcReqChangeRemarkTime(uid);
}

void LeagueMemberOperateFormController::On(const Msg::NsRespondChangeRemarkTime& message) {
  if (!m_ChangeRemarkUI) return;
  const auto form = HotfixMain::UI().GetUIForm(*m_ChangeRemarkUI);
  // The player may have closed the dialog before the answer came; the id then finds no form and
  // the answer is dropped.
  if (!form) return;
  const auto dialog = dynamic_cast<ConfirmChangeNameFormController*>(&form->Controller());
  const auto coolDown = TableMgr::FindDataRow<DRConstant>(EnumValue(TableConst::UnionRemarkCd));
  // With no cool-down to be read from the table, the dialog is left as it was opened.
  if (!dialog || !coolDown || coolDown->IntConstants.empty()) return;
  const int64_t seconds = coolDown->IntConstants[0];
  const int64_t wait = RemarkWait(message.Ticks, seconds, ClientCoreTimeHelper::ClientTicks());
  if (wait <= 0) return dialog->AllowConfirm();
  // The dialog gets the full cool-down and what is left of it: for 60 seconds with a change 45
  // seconds ago, 60 and 15.
  dialog->SetLastTime(seconds, wait);
}

void LeagueMemberOperateFormController::On(const Msg::NsRespondLeagueRecall& message) {
  // The value is taken as it stands, with no division by kTicksPerSecond, because OnTimer takes
  // one off at each call. It is stored before the checks, so TimeLeft reports it even when no
  // entry changes.
  m_TimeLeft = message.Ticks;
  OperateButton* button = Slot(EOperate::LO_PresidentChange);
  // Below 1 no recall is running, and the entry keeps its plain face.
  if (m_TimeLeft < 1 || !TargetIsPresident() || !button) return;
  // This has to come before ShowRecallBtn, which binds the red dot into the same scope; ending it
  // afterwards would release the dot again.
  button->Clicks.End();
  button->ShowRecallBtn(button->Clicks);
  // Enabled for the president as well, whose plain entry is greyed: during a recall his tap leads
  // to calling it off.
  button->SetEnable(true);
  button->RecallTimer->StartTimer(static_cast<float>(m_TimeLeft), 1, Action(this, &Self::OnTimer));
  button->Clicks.Listen(button->Button->OnClick, this, [this] { OnRecalling(); });
}

void LeagueMemberOperateFormController::OnTimer() {
  // Counts down one per call: from 3 the first two calls return at 2 and 1, and the third reaches
  // 0 and restores the entry.
  if (--m_TimeLeft > 0) return;
  OperateButton* button = Slot(EOperate::LO_PresidentChange);
  if (!button) return;
  // Releases both the countdown's tap and the red dot before the plain meaning is set.
  button->Clicks.End();
  button->RecallTimer->StopTimer();
  button->ShowNormalBtn();
  button->Label->SetText(Localize("UR_Recall"));
  // The same rule as in OnOpen: the president cannot start his own recall.
  button->SetEnable(!ViewerIsPresident());
  button->Clicks.Listen(button->Button->OnClick, this, [this] { Recall(); });
}

void LeagueMemberOperateFormController::OnRecalling() {
  if (ViewerIsPresident()) {
    // m_TimeLeft is passed as counted down so far, so the form opens with the time left at this
    // tap. The president leaves here without closing the red dot.
    UIExtension::OpenUIForm(UIFormId::CancelLeagueRecall, m_TimeLeft);
    return;
  }
  UIExtension::OpenUIForm(UIFormId::LeagueRecallInfo, m_TimeLeft);
  // For the other members, opening the recall's details counts as having seen it, so the dot goes
  // out.
  RedDotController::Instance().RedDotClose(kRecallRedDot);
}

}  // namespace velmora
