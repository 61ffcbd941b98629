#include "world/march/BattleFormationFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/HeroUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

// Skills trigger in the fleet's order, until their chances add up to this.
constexpr int kCertainty = 100;

// By EHeroAttributeDefine.
enum HeroAttribute { kHp, kAttack, kIntelligence };

struct FleetTotals {
  void Add(const HeroData& hero, const DRMainhero& row) {
    Hp += row.Blood + hero.GetAttrExtByType(kHp);
    Attack += row.Achieve + hero.GetAttrExtByType(kAttack);
    Intelligence += row.Intel + hero.GetAttrExtByType(kIntelligence);
    Command += HeroUtil::GetHeroCommmandNum(hero.TableId, hero.Level);
    ++Heroes;
  }

  int Hp = 0;
  int Attack = 0;
  int Intelligence = 0;
  int Command = 0;
  int Heroes = 0;
};

Ptr<const DRSlgskill> BattleSkillOf(const HeroData& hero) {
  const auto star = TableMgr::GetDataRow<DRStartemplate>(hero.StarTempId);
  if (!star) return nullptr;
  // The first skill of a star is the one that fights.
  const auto skillId = ElementAt(star->SLGSkill, 0);
  if (!skillId) {
    Log::Error("The star template {0} of hero {1} has no skill.", hero.StarTempId, hero.TableId);
    return nullptr;
  }
  return TableMgr::GetDataRow<DRSlgskill>(*skillId);
}

}  // namespace

void BattleFormationFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("Hero")->SetActive(false);
}

void BattleFormationFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto heroIds = userData.As<std::vector<int>>();
  ShowHeroInfo(heroIds ? *heroIds : std::vector<int>());
}

void BattleFormationFormController::ShowHeroInfo(const std::vector<int>& heroIds) {
  FleetTotals totals;
  int chance = 0;
  RC().Get("NotTrigger")->SetActive(false);
  for (const int id : heroIds) {
    const auto hero = id >= 0 ? ModelManager::Get<UserHeros>().GetHeroDataById(id) : nullptr;
    const auto row = hero ? TableMgr::GetDataRow<DRMainhero>(hero->TableId) : nullptr;
    if (!row) continue;
    totals.Add(*hero, *row);

    const auto card = TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid);
    const auto skill = BattleSkillOf(*hero);
    if (!card || !skill) continue;
    AddHeroFormation(*card, *skill, chance >= kCertainty);
    chance += skill->Chance;
  }

  RC().Get<Text>("LabHp")->SetText(Localize("HeroInformationSummary06", totals.Hp));
  RC().Get<Text>("LabAtk")->SetText(Localize("HeroInformationSummary07", totals.Attack));
  RC().Get<Text>("LabIntellect")->SetText(Localize("HeroInformationSummary08", totals.Intelligence));
  RC().Get<Text>("HeroNum")->SetText(Localize("HeroInformationSummary05", totals.Heroes, heroIds.size()));
  const std::string command = NumberFormatUtils::FormatNum2String(static_cast<float>(totals.Command));
  RC().Get<Text>("LabCommand")->SetText(Format("{0}<color=#00ff00>+{1}</color>", Localize("HeroTrainTip2"), command));
  RC().Get("HaveHero")->SetActive(totals.Heroes > 0);
  RC().Get("NotHaveHero")->SetActive(totals.Heroes == 0);
}

void BattleFormationFormController::AddHeroFormation(const DRAvatarcards& card, const DRSlgskill& skill, bool locked) {
  const auto group = RC().Get(locked ? "NotTrigger" : "Trigger");
  group->SetActive(true);
  const auto line = RC().Get("Hero")->Clone(group);
  line->SetActive(true);
  WhileOpen().Defer([line] {
    if (line) line->Destroy();
  });

  const auto rc = line->GetComponent<ReferenceCollector>();
  rc->Get<Text>("LabName")->SetText(Localize("NewHeroAttribute_5", skill.Skillname.Val(), card.Name.Val()));
  rc->Get<Text>("LabDes")->SetText(skill.Skilldis.Val());
  rc->Get<Text>("LabRate")->SetText(Localize("NewHeroAttribute_4", skill.Chance));
  rc->Get("Mask")->SetActive(locked);
  Utility::SetSprite(rc->Get<Image>("Icon"), AssetUtility::GetSkillIcon(skill.Icon));
  Utility::SetSprite(rc->Get<Image>("HeroImg"), AssetUtility::GetHeroIconAsset(card.Texture));
}

BattleFormationFormController::Parameters BattleFormationFormController::Sample() {
  const auto cards = TableMgr::Rows<DRMainhero>();
  return {cards[0].Id, cards[1].Id, cards[2].Id};
}

}  // namespace velmora
