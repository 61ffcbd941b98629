/*
 * Adds up the heroes of a fleet and sorts their battle skills into those that can trigger and
 * those whose turn comes too late. Opening hands the hero ids to ShowHeroInfo, which collects
 * totals and skill lines in one ordered pass. The row callbacks set in OnInit read the two member
 * vectors by index, so these have to be filled before a list is shown. Both lists draw their rows
 * through FillLine from the same hero pattern.
 */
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
  // Health, attack and wit are the table's base value plus the hero's extra, so a Blood of 500
  // with an extra of 120 adds 620 to Hp. Command is worked out from table id and level instead.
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

// Returns null silently when the star has no row, and with a log entry when its skill list is
// empty. The hero then gets no line but still counts in the totals.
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
  m_View.Bind(RC());
  const auto pattern = m_View.Hero.Object();
  m_TriggeredList.Bind(m_View.Trigger.Object(), pattern,
                       {this, [this](HeroRow& row, int index) { FillLine(row, m_Triggered.at(index), false); }});
  m_LockedList.Bind(m_View.NotTrigger.Object(), pattern,
                    {this, [this](HeroRow& row, int index) { FillLine(row, m_Locked.at(index), true); }});
}

void BattleFormationFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto heroIds = OpenedWith<Parameters>(userData);
  if (!heroIds) return Close();
  ShowHeroInfo(*heroIds);
}

void BattleFormationFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_TriggeredList.Clear();
  m_LockedList.Clear();
}

void BattleFormationFormController::ShowHeroInfo(const std::vector<int>& heroIds) {
  FleetTotals totals;
  int chance = 0;
  m_Triggered.clear();
  m_Locked.clear();
  // The order of the ids decides which skills can trigger. With chances of 60, 50 and 20 the sums
  // before them are 0, 60 and 110, so the first two go to m_Triggered and the third to m_Locked.
  for (const int id : heroIds) {
    const auto hero = id >= 0 ? ModelManager::Get<UserHeros>().GetHeroDataById(id) : nullptr;
    const auto row = hero ? TableMgr::GetDataRow<DRMainhero>(hero->TableId) : nullptr;
    // A negative id, an id without hero data or a hero without a table row adds nothing, not even
    // to the hero count.
    if (!row) continue;
    totals.Add(*hero, *row);

    const auto card = TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid);
    const auto skill = BattleSkillOf(*hero);
    if (!card || !skill) continue;
    (chance >= kCertainty ? m_Locked : m_Triggered).push_back({&*card, &*skill});
    // Added after the skill is placed, so the one that carries the sum past the limit can still
    // trigger itself.
    chance += skill->Chance;
  }
  m_View.NotTrigger.Object()->SetActive(!m_Locked.empty());
  m_TriggeredList.Show(static_cast<int>(m_Triggered.size()));
  m_LockedList.Show(static_cast<int>(m_Locked.size()));

  m_View.LabHp->SetText(Localize("HeroInformationSummary06", totals.Hp));
  m_View.LabAtk->SetText(Localize("HeroInformationSummary07", totals.Attack));
  m_View.LabIntellect->SetText(Localize("HeroInformationSummary08", totals.Intelligence));
  // Heroes found, then ids given: three ids with one unknown give 2 and 3.
  m_View.HeroNum->SetText(Localize("HeroInformationSummary05", totals.Heroes, heroIds.size()));
  const std::string command = NumberFormatUtils::FormatNum2String(static_cast<float>(totals.Command));
  m_View.LabCommand->SetText(Format("{0}<color=#00ff00>+{1}</color>"_markup, Localize("HeroTrainTip2"), command));
  m_View.HaveHero.Object()->SetActive(totals.Heroes > 0);
  m_View.NotHaveHero.Object()->SetActive(totals.Heroes == 0);
}

// Serves both lists; locked affects the mask alone. Card and Skill are dereferenced unchecked,
// because ShowHeroInfo stores a line just when it has both.
void BattleFormationFormController::FillLine(HeroRow& row, const SkillLine& line, bool locked) {
  const DRAvatarcards& card = *line.Card;
  const DRSlgskill& skill = *line.Skill;
  row.View.LabName->SetText(Localize("NewHeroAttribute_5", skill.Skillname.Val(), card.Name.Val()));
  row.View.LabDes->SetText(skill.Skilldis);
  row.View.LabRate->SetText(Localize("NewHeroAttribute_4", skill.Chance));
  row.View.Mask.Object()->SetActive(locked);
  Utility::SetSprite(row.View.Icon, AssetUtility::GetSkillIcon(skill.Icon));
  Utility::SetSprite(row.View.HeroImg, AssetUtility::GetHeroIconAsset(card.Texture));
}

// Three heroes whose health, attack and wit add up to three different totals, so that one shown for another is seen.
BattleFormationFormController::Parameters BattleFormationFormController::Sample() {
  const auto cards = TableMgr::Rows<DRMainhero>();
  return {cards[0].Id, cards[1].Id, cards[3].Id};
}

}  // namespace velmora
