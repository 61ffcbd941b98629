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
  m_GudieNodeMgr = MakeRef<GuideNodeMgr>(RC().Get("GuideNode"));
}

void UIGuideMonsterFightResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Parameters = userData.Is<Parameters>() ? std::optional(userData.Get<Parameters>()) : std::nullopt;
  const auto text = [this](std::string_view key, const std::string& value) { RC().Get<Text>(key)->SetText(value); };
  text("DeathNum", m_Parameters ? std::to_string(m_Parameters->m_DeathNum) : "");
  text("InjuredNum", m_Parameters ? std::to_string(m_Parameters->m_InjuredNum) : "");
  text("AddExp", m_Parameters ? std::to_string(m_Parameters->m_AddUserExp) : "");
  const bool hasLoot = m_Parameters && !m_Parameters->m_LootResultList.empty();
  RC().Get("RewardLayer")->SetActive(hasLoot);
  if (hasLoot) ShowLoot(WhileOpen(), m_Parameters->m_LootResultList, RC().Get("ReardContent"), this);
}

void UIGuideMonsterFightResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  if (m_Parameters) CloseRelation(m_Parameters->RelationUI);
}

void UIGuideMonsterFightResultFormController::OnGuideTouch(const std::string& evt) {
  if (evt == kCloseTouch) CloseDontTrigerGuide();
}

}  // namespace velmora
