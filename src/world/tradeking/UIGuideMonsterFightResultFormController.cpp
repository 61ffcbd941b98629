/*
 * Shows what the tutorial's fight cost and earned, then takes the replay beneath it away. Each
 * opening keeps its own parameters, which fill the texts and the loot and later tell OnClose which
 * replay to close. The guide can close the form too, by sending its touch event to OnGuideTouch.
 */
#include "world/tradeking/UIGuideMonsterFightResultFormController.h"

#include "engine/ui/Text.h"
#include "world/tradeking/FightResultLoot.h"

namespace velmora {
namespace {

constexpr const char* kCloseTouch = "touch_UIGuideMonsterFightResult_close";

}  // namespace

UIGuideMonsterFightResultFormController::Parameters UIGuideMonsterFightResultFormController::Sample() {
  return {.m_LootResultList = {LootResult{.Id = kSampleLootItem, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 2}},
          .m_DeathNum = 12,
          .m_InjuredNum = 30,
          .m_AddUserExp = 150};
}

void UIGuideMonsterFightResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GudieNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
}

void UIGuideMonsterFightResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Emptied when the opening brings no parameters, so the close that follows cannot act on the
  // replay of an earlier opening.
  m_Parameters = parameters ? std::optional(*parameters) : std::nullopt;
  if (!m_Parameters) return Close();
  m_View.DeathNum->SetText(std::to_string(m_Parameters->m_DeathNum));
  m_View.InjuredNum->SetText(std::to_string(m_Parameters->m_InjuredNum));
  m_View.AddExp->SetText(std::to_string(m_Parameters->m_AddUserExp));
  const bool hasLoot = !m_Parameters->m_LootResultList.empty();
  // Set both ways, because the layer may still be hidden from an opening without loot.
  m_View.RewardLayer.Object()->SetActive(hasLoot);
  if (hasLoot) ShowLoot(WhileOpen(), m_Parameters->m_LootResultList, m_View.ReardContent.Object(), this);
}

void UIGuideMonsterFightResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  if (m_Parameters) CloseRelation(m_Parameters->RelationUI);
}

void UIGuideMonsterFightResultFormController::OnGuideTouch(const std::string& evt) {
  // Other touch events leave the form open.
  if (evt == kCloseTouch) CloseDontTrigerGuide();
}

}  // namespace velmora
