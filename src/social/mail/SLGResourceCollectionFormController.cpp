/*
 * Fills a form with one gathering report and lets the player delete it. OnOpen keeps the
 * parameters and passes their body to FillData, which writes the texts and icons and sends both
 * loot lists through FillRewards to AddLookResult. Cells and light effects may arrive later, so
 * they are tied to m_WhileFilled, which clearResources ends before each new filling and at
 * closing. Deleting only asks for confirmation and sends the removal; the form closes when the
 * delete event comes back.
 */
#include "social/mail/SLGResourceCollectionFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRSlgcurrency.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Mail.h"
#include "models/mail/MailList.h"
#include "panels/items/SlgBagPropNew.h"
#include "social/mail/MailUtils.h"
#include "ui/effects/EffectPlacement.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;
constexpr int kMailLockedCode = 1137;
// The name of the effect that AddStreamer loads around each completion reward.
constexpr std::string_view kCompletionHighlight = "EFF_tishi_kuang";

}  // namespace

SLGResourceCollectionFormController::Parameters SLGResourceCollectionFormController::Sample() {
  using namespace Msg;
  // One item in each loot list makes both reward panels show, and so keeps the panel for no
  // rewards hidden.
  return {.MailId = 1,
          .body = MakeRef<PbCollectionReportBody>(PbCollectionReportBody(
              {.TableId = 501,
               .Pos = PbVector2({.X = 469, .Y = 322}),
               .Resource = PbResource({.Type = 5, .Num = 10000}),
               .LootResults = {PbLootResult({.Id = 1002, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 1})},
               .EndLootResults = {PbLootResult({.Id = 1001, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 1})},
               // Gathered an hour ago.
               .Ticks = TimeHelper::ClientTicks() - TimeHelper::ToTicks(3600)}))};
}

void SLGResourceCollectionFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.Delete_btn->OnClick.Add(this, &Self::OnClickDelete);
}

void SLGResourceCollectionFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  clearResources();
  const auto report = OpenedWith<Parameters>(userData);
  // Without parameters there is nothing to show, so the form closes before it fills anything or
  // listens for deletions.
  if (!report) return Close();
  m_parameters = *report;
  // A report may come without its body; the form then stays open unfilled, and the delete button
  // still works from MailId.
  if (m_parameters.body) FillData(*m_parameters.body);
  WhileOpen().Subscribe<MailList::EADeleteMail>(this, &Self::OnEventDelete);
}

void SLGResourceCollectionFormController::OnClose(const UserData& userData) {
  clearResources();
  UGuiFormController::OnClose(userData);
}

void SLGResourceCollectionFormController::FillData(const Msg::PbCollectionReportBody& body) {
  clearResources();
  m_View.DateTimeText->SetText(MailUtils::FormatDate(body.Ticks, "yyyy-MM-dd HH:mm:ss"));
  // The yard may be missing from the table: the name then reads "noData" and the level stays
  // blank, while the rest of the report is still filled.
  const auto yard = TableMgr::FindDataRow<DRCollectionyard>(body.TableId);
  m_View.TargetInfoText->SetText(yard ? yard->Name.Val() : std::string("noData"));
  m_View.LevelText->SetText(yard ? std::to_string(yard->Level) : std::string());
  m_View.TargetPosText->SetText(StringHelper::FormatLongitudeLatitude(body.Pos.OrDefault()));
  // A report without a resource gives a default one here, so the lines below need no null check.
  const Msg::PbResource resource = body.Resource.OrDefault();
  m_View.CollectionNum->SetText(NumberFormatUtils::FormatNum(static_cast<float>(resource.Num)));
  if (const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(resource.Type)) {
    const std::string icon = Format("Assets/Res/UI_Textures/Icon/{0}.png", currency->Icon);
    Utility::SetSprite(m_View.CollectionIcon, icon);
    Utility::SetSprite(m_View.TargetIcon, icon);
  }
  FillRewards(body.LootResults, "RandomCollectionRewardPanel", "RandomRewardRoot", false);
  FillRewards(body.EndLootResults, "CompleteCollectionRewardPanel", "CompleteRewardRoot", true);
  // This looks at the lists as sent, before AddLookResult drops what is not an item: a single
  // entry of another type is enough to keep this panel hidden.
  m_View.NoHaveRewardPanel.Object()->SetActive(body.LootResults.empty() && body.EndLootResults.empty());
}

// Both names are keys of the form's collector, so they must match the template.
void SLGResourceCollectionFormController::FillRewards(const std::vector<Msg::PbLootResult>& loot, const char* panel,
                                                      const char* root, bool isComplete) {
  // The caller names the panel and its root: the found and the rewarded are filled alike.
  RC().Get(panel)->SetActive(!loot.empty());
  for (const Msg::PbLootResult& each : loot) AddLookResult(each, RC().Get(root), isComplete);
}

// Only items get a cell, so a panel may show empty.
void SLGResourceCollectionFormController::AddLookResult(const Msg::PbLootResult& loot, const Handle<SceneObject>& root,
                                                        bool isComplete) {
  if (loot.Type != EnumValue(LootGoodsType::Slgprop)) return;
  const SlgBagPropNew::Param param{.New = false, .Num = loot.Num, .Id = loot.Id, .isShowName = true, .ShowTips = true};
  // The callback runs once the cell is ready. It holds the root by value because the call that
  // asked for the cell may have returned long before.
  UIEntityBase::Pop<SlgBagPropNew>(m_WhileFilled, param,
                                   {&m_WhileFilled, [this, root, isComplete](SlgBagPropNew& cell) {
                                      cell.SetParent(root);
                                      cell.Object()->SetLocalScale(1);
                                      // The effect hangs on the cell's own object, so it can only
                                      // be asked for once the cell exists.
                                      if (isComplete) AddStreamer(cell);
                                    }});
}

// A completion reward is framed in light.
void SLGResourceCollectionFormController::AddStreamer(SlgBagPropNew& cell) {
  const Handle<SceneObject> target = cell.Object();
  const auto made = [this, target](const Ref<Prefab>& prefab) {
    // The cell may be gone by the time the effect has loaded; there is then nothing to attach it
    // to.
    if (!target) return;
    const Handle<SceneObject> effect = prefab->Instantiate(target);
    effect->AddComponent<CommonUIDepth>();
    // Kept so that clearResources can destroy it, as ending the scope alone is not relied on for
    // effects already made.
    m_StreamerEffects.push_back(effect);
  };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(std::string(kCompletionHighlight)),
                                    {&m_WhileFilled, made});
}

void SLGResourceCollectionFormController::clearResources() {
  // The scope ends first, so that no late load can add an effect while the list below is being
  // emptied.
  m_WhileFilled.End();
  for (auto effect = m_StreamerEffects.rbegin(); effect != m_StreamerEffects.rend(); ++effect) {
    // An effect sits under its cell and may already have gone with it, which leaves an empty
    // handle to skip.
    if (*effect) (*effect)->Destroy();
  }
  m_StreamerEffects.clear();
}

void SLGResourceCollectionFormController::OnClickDelete() {
  // The head is looked up at each click, so the lock is judged by what the model holds now and not
  // by what the form was opened with. If the mail is gone, the click does nothing.
  const auto head = MailUtils::GetMailHead<Msg::PbReportHead>(Kind::CollectionReport, m_parameters.MailId);
  if (!head || !head->MailHead) return;
  if (head->MailHead->Lock == Msg::EMailLock::On) return ErrorCodeManager::ShowMessage(kMailLockedCode);
  // Copied so that the confirmed action removes the mail that was on screen when the button was
  // clicked, whatever m_parameters holds by then.
  const int64_t id = m_parameters.MailId;
  MailUtils::SecondConfirm({}, {this, [id] { MailList::NcRemoveMail(Kind::CollectionReport, id); }});
}

// Any deletion closes the report.
void SLGResourceCollectionFormController::OnEventDelete(const MailList::EADeleteMail&) { Close(); }

}  // namespace velmora
