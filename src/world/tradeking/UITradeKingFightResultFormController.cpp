/*
 * Shows the loot that the form was opened with and closes the related form when it closes itself.
 * OnOpen keeps the parameters because OnClose needs RelationUI from them.
 */
#include "world/tradeking/UITradeKingFightResultFormController.h"

#include "world/tradeking/FightResultLoot.h"

namespace velmora {

UITradeKingFightResultFormController::Parameters UITradeKingFightResultFormController::Sample() {
  return {.m_LootResultList = {LootResult{.Id = kSampleLootItem, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 3}},
          .m_SupplySoldiers = {101}};
}

void UITradeKingFightResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void UITradeKingFightResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Set afresh at each opening, so a reused form never acts on the parameters of an earlier one.
  m_Parameters = parameters ? std::optional(*parameters) : std::nullopt;
  // With no parameters the form closes at once, and the empty optional keeps OnClose from reading
  // a relation.
  if (!m_Parameters) return Close();
  ShowLoot(WhileOpen(), m_Parameters->m_LootResultList, m_View.ReardContent.Object(), this);
}

void UITradeKingFightResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  if (m_Parameters) CloseRelation(m_Parameters->RelationUI);
}

}  // namespace velmora
