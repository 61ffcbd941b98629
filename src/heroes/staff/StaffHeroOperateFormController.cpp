/*
 * Shows one hero's card, command and skills with a single button that puts the hero in or takes it
 * out. Opening stores the parameters and asks for a card; Refresh fills the form once the card is
 * handed over. Confirming runs the action supplied by the opener and closes the form. Closing
 * undoes what opening set up, so the controller can be opened again.
 */
#include "heroes/staff/StaffHeroOperateFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "engine/ui/Text.h"
#include "heroes/heroes/HeroListCardEntity.h"
#include "heroes/heroes/SkillDescItem.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

StaffHeroOperateFormController::StaffHeroOperateFormController() = default;
StaffHeroOperateFormController::~StaffHeroOperateFormController() = default;

StaffHeroOperateFormController::Parameters StaffHeroOperateFormController::Sample() {
  const auto& heroes = ModelManager::Get<UserHeros>().HerosDict();
  // Takes the first hero in the player's collection, or 0 when it is empty.
  return {.m_HeroId = heroes.empty() ? 0 : heroes.begin()->first};
}

void StaffHeroOperateFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_UseSkillItems.Bind(m_View.SkillAndButtonLayout.Object(), m_View.SkillDescTemplate.Object(),
                       {this, &Self::FillSkill});
}

void StaffHeroOperateFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Parameters of another kind or none leave this empty and close the form; Refresh and Confirm
  // test it before use.
  m_UserData = parameters ? std::optional(*parameters) : std::nullopt;
  if (!m_UserData) return Close();
  // Added at every opening, so OnClose has to remove both, or Confirm would run twice for one
  // click after reopening.
  m_View.InTeamButton->OnClick.Add(this, &Self::Confirm);
  m_View.OutTeamButton->OnClick.Add(this, &Self::Confirm);
  HeroCardEntity = UIEntityBase::Pop<HeroListCardEntity>({}, {this, [this](HeroListCardEntity& card) {
                                                                card.SetParent(m_View.CardRoot.Object());
                                                                card.SLGHeroCardClick().SetEnable(false);
                                                                Refresh(card);
                                                              }});
}

void StaffHeroOperateFormController::OnClose(const UserData& userData) {
  m_View.InTeamButton->OnClick.Remove(this, &Self::Confirm);
  m_View.OutTeamButton->OnClick.Remove(this, &Self::Confirm);
  m_UseSkillItems.Clear();
  m_SkillRows.clear();
  // The member is emptied before the card goes back, so a second close finds nothing to recycle.
  if (const auto card = std::exchange(HeroCardEntity, nullptr)) card->Recycle();
  UGuiFormController::OnClose(userData);
}

void StaffHeroOperateFormController::Confirm() {
  // Both buttons end here. Whether the hero goes in or out is up to the action that the opener
  // passed.
  if (m_UserData) m_UserData->m_ConformAction(m_UserData->m_HeroId);
  Close();
}

// Takes the card from its caller: one from the pool is ready before Pop returns it.
void StaffHeroOperateFormController::Refresh(HeroListCardEntity& card) {
  if (!m_UserData) return;
  const int heroId = m_UserData->m_HeroId;
  const auto row = TableMgr::FindDataRow<DRMainhero>(heroId);
  // May be null for a hero that the player does not own: the card then has 0 stars, the command
  // reads 0 and no skills are listed.
  const auto hero = ModelManager::Get<UserHeros>().GetHeroDataById(heroId);
  if (!row) {
    Log::Error("无法找到MainHero with Hero ID = {0}", heroId);
  } else {
    card.Init(0, *row);
    card.SetStar(hero ? hero->Star() : 0);
    card.ShowSSREffect(false);
    const auto avatar = TableMgr::FindDataRow<DRAvatarcards>(row->Avatarid);
    const auto level = hero ? TableMgr::FindDataRow<DRHerolevelup>(hero->Level) : nullptr;
    // UR counts from 1 and the list from 0, so a UR of 2 reads Command[1]. A missing entry shows
    // as 0.
    const auto command = level && avatar ? ElementAt(level->Command, avatar->UR - 1) : nullptr;
    m_View.LabCommander->SetText(command ? NumberFormatUtils::FormatNum2String(static_cast<float>(*command)) : "0");
  }

  m_SkillRows.clear();
  const auto star = hero ? TableMgr::FindDataRow<DRStartemplate>(hero->StarTempId) : nullptr;
  if (!row) {
    Log::Error("record == null m_UserData.m_HeroId={0}.", heroId);
  } else if (!star) {
    Log::Error("drStar == null hero.StarTempId={0}.", hero ? hero->StarTempId : 0);
  } else {
    for (const int id : star->SLGSkill) {
      // Ids of 0 or less and ids without a row are skipped, so the list holds no null and
      // FillSkill can dereference it freely.
      if (const auto skill = id > 0 ? TableMgr::FindDataRow<DRSlgskill>(id) : nullptr) m_SkillRows.push_back(skill);
    }
  }
  // Also called with an empty list, so that the rows always match m_SkillRows.
  m_UseSkillItems.Show(CountOf(m_SkillRows));

  // Waits until the rows are shown, since a row added later under the same parent would land after
  // the buttons.
  m_View.buttonRoot.Object()->SetAsLastSibling();
  const bool putIn = m_UserData->m_IsInOperate;
  m_View.InTeamButton.Object()->SetActive(putIn);
  m_View.OutTeamButton.Object()->SetActive(!putIn);
  const bool defense = m_UserData->m_IsForDefense;
  m_View.InTeamText->SetText(Localize(defense ? "DefenseRoomText24" : "CommandRoomTips02"));
  m_View.OutTeamText->SetText(Localize(defense ? "DefenseRoomText25" : "CommandRoomTips03"));
}

void StaffHeroOperateFormController::FillSkill(SkillDescItem& item, int index) {
  item.RefreshItem(*m_SkillRows.at(index));
}

void StaffHeroOperateFormController::OnGuideTouch(const std::string& evt) {
  // Both guide steps confirm, as the button on show does; an unknown step is only logged.
  if (evt == "touch_StaffHeroOperate_Disembark" || evt == "touch_StaffHeroOperate_Embarkation") return Confirm();
  Log::Error("OnGuideTouch unknown evt {0}", evt);
}

}  // namespace velmora
