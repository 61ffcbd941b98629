/*
 * Fills the pieces of a battle report: soldier lines, the detailed army blocks, the card of each
 * side and the attribute lines. Each Setup reads its typed parameters, logs an error and stops if
 * they are missing, and otherwise fills its texts and attaches itself to the given root. An army
 * block also pops hero icons and soldier lines into m_Rows, which has to be ended before the block
 * is filled again. The attacking and defending blocks share SetData and differ in the view they
 * bind and in the destroyed counts they show.
 */
#include "social/reports/BattleDetailEntities.h"

#include <utility>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Common.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "social/mail/MailUtils.h"
#include "social/mail/SLGMailBattleReportFormController.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

using Msg::PbReportArmy;

// Another player's names are escaped before they are put together.
Markup OwnerName(const std::string& userName, const std::string& leagueName, int64_t ownerId) {
  return MailUtils::ReportUserName(Shown(ForeignText(userName)), Shown(ForeignText(leagueName)), ownerId);
}

}  // namespace

// -- A line of soldiers or traps

void BattleDetailSoldier::Init() { m_View.Bind(RC()); }

void BattleDetailSoldier::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto line = SetupWith<Parameters>(userData);
  if (!line) return Log::Error("{0} has no parameters.", Object()->Name());
  // A trap line, a table id of 0 and an id without a row all end with no soldier row and read "-"
  // as their name. Traps skip the lookup whatever their id is.
  const bool isTrap = dynamic_cast<const BattleDetailTrap*>(this) != nullptr;
  const auto soldier = isTrap || line->TableId == 0 ? nullptr : TableMgr::GetDataRow<DRSoldier>(line->TableId);
  const Markup name =
      soldier ? Format("{0} {1}"_markup, soldier->ArmsName, Localize("SlgBuildingNameGrade", soldier->TypeLevel))
              : "-"_markup;
  m_View.Soldier->SetText(name);
  m_View.Survival->SetText(std::to_string(line->Survival));
  m_View.Injure->SetText(std::to_string(line->Injure));
  m_View.Death->SetText(std::to_string(line->Death));
  SetParent(line->Root);
  // Written after SetParent, so that the line ends at scale 1 whatever the new parent did to it.
  SetScale(Vector3(1));
}

void BattleDetailSoldier::Recycle() {
  // The texts can be reached only once Init has bound the view, and an entity may be recycled
  // before that.
  if (IsInited()) {
    for (const auto& text : {m_View.Soldier, m_View.Survival, m_View.Injure, m_View.Death}) text->SetText("");
  }
  UIEntityBase::Recycle();
}

// -- An army of the detail

BattleDetailAttackEntity::BattleDetailAttackEntity(const Handle<SceneObject>& block)
    : UIEntityBase("BattleDetailAttackEntity"), m_Wrapped(block->GetComponent<ReferenceCollector>()) {}

void BattleDetailAttackEntity::Refresh(const Parameters& parameters) {
  // The old rows go first, or the new army's heroes and soldiers would be listed after those of
  // the previous one.
  ReleaseRows();
  SetData(parameters);
}

void BattleDetailAttackEntity::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto parameters = SetupWith<Parameters>(userData);
  if (!parameters) return Log::Error("{0} has no parameters.", Object()->Name());
  SetData(*parameters);
  SetParent(parameters->Root);
  Object()->SetLocalPosition({0, 0, 0});
  SetScale(Vector3(1));
}

void BattleDetailDefendEntity::Setup(const UserData& userData) {
  BattleDetailAttackEntity::Setup(userData);
  // The base Setup returns nothing, so the parameters are read again to learn whether it stopped
  // early. It has already logged the error in that case.
  if (!SetupWith<Parameters>(userData)) return;
  Bound();
  // Only the root is given, so the defender's trap block gets a single line named "-".
  UIEntityBase::Pop<BattleDetailTrap>(m_Rows, BattleDetailTrap::Parameters{.Root = m_View.Traps.Object()});
}

// Hands SetData the elements that both kinds of block have. Binding waits for the first call:
// exchange then returns false and the view is bound, while later calls find true and skip it.
BattleDetailAttackEntity::Parts BattleDetailAttackEntity::Bound() {
  if (!std::exchange(m_Bound, true)) m_View.Bind(Elements());
  return {m_View.UserName, m_View.Heroes.Object(), m_View.NoHero.Object(), m_View.Armies.Object()};
}

BattleDetailAttackEntity::Parts BattleDetailDefendEntity::Bound() {
  if (!std::exchange(m_Bound, true)) m_View.Bind(Elements());
  return {m_View.UserName, m_View.Heroes.Object(), m_View.NoHero.Object(), m_View.Armies.Object()};
}

void BattleDetailAttackEntity::ShowDestroyed(const PbReportArmy& army) {
  // A negative count stands for no figure: -1 reads "-", while 0 reads "0".
  const auto count = [](int value) { return value < 0 ? std::string("-") : std::to_string(value); };
  Bound();
  m_View.DestroyTrap->SetText(count(army.DestroyTrap));
  m_View.DestroyArmies->SetText(count(army.DestroyArmies));
}

// The defending block writes the destroyed armies only, and as they are, without the dash for a
// negative count.
void BattleDetailDefendEntity::ShowDestroyed(const PbReportArmy& army) {
  Bound();
  m_View.DestroyArmies->SetText(std::to_string(army.DestroyArmies));
}

// A kind of soldier that the army after the fight lacks ends the lines there.
void BattleDetailAttackEntity::SetData(const Parameters& parameters) {
  const Parts parts = Bound();
  // A missing army becomes an empty one, which then shows as no heroes and a single dash line
  // instead of failing.
  const Msg::PbArmy before = parameters.ReportArmy.Before.OrDefault();
  const Msg::PbArmy after = parameters.ReportArmy.After.OrDefault();
  parts.UserName->SetText(OwnerName(parameters.UserName, parameters.LeagueName, before.OwnerId));
  ShowDestroyed(parameters.ReportArmy);

  const auto heroes = parts.Heroes;
  heroes->SetActive(!before.Heros.empty());
  parts.NoHero->SetActive(before.Heros.empty());
  // The callback captures the heroes' handle, not this, and is tied to m_Rows, so an icon that
  // arrives after the rows were released is not attached.
  for (const Msg::PbHero& hero : before.Heros)
    UIEntityBase::Pop<HeroMaskIcon>(m_Rows, hero.TableId,
                                    {&m_Rows, [heroes](HeroMaskIcon& icon) { icon.SetParent(heroes); }});

  const auto armies = parts.Armies;
  if (before.Soldiers.empty()) {
    UIEntityBase::Pop<BattleDetailSoldier>(m_Rows, BattleDetailSoldier::Parameters{.Root = armies});
    // Without soldiers, one line with no table id keeps the list from being blank; its name reads
    // "-".
    return;
  }
  for (const Msg::PbSoldier& was : before.Soldiers) {
    // Matched by table id, not by position, so the two lists may be in different orders. Lines
    // popped before a failed match stay in place.
    const auto is = MailUtils::Find(after.Soldiers, was.TableId);
    if (!is) return Log::Error("can not find PbArmy, tableId = {0}", was.TableId);
    UIEntityBase::Pop<BattleDetailSoldier>(
        m_Rows, BattleDetailSoldier::Parameters{.TableId = was.TableId,
                                                .Survival = is->Health,
                                                .Injure = is->Injury,
                                                .Death = was.Health - is->Injury - is->Health,
                                                .Root = armies});
  }
}

void BattleDetailAttackEntity::ReleaseRows() { m_Rows.End(); }

void BattleDetailAttackEntity::Recycle() {
  ReleaseRows();
  UIEntityBase::Recycle();
}

// -- The card of a side

void BattleReportArmy::Init() { m_View.Bind(RC()); }

void BattleReportArmy::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto card = SetupWith<Parameters>(userData);
  if (!card) return Log::Error("BattleReportArmy has no parameters.");
  // The pictures and figures below are named in lists, each shown or filled alike.
  for (const auto& image : {m_View.AttackTitle_img.Object(), m_View.AttackInfo_img.Object()})
    image->SetActive(card->IsAttack);
  for (const auto& image : {m_View.DefendTitle_img.Object(), m_View.DefendInfo_img.Object()})
    image->SetActive(!card->IsAttack);
  const Msg::PbArmy before = card->Army.Before.OrDefault();
  m_View.Title_text->SetText(MailUtils::BattleReportArmyTitle(card->IsAttack, card->InArmy));
  const auto nameText = m_View.Name_text;
  // The card passes 0 as the owner's id, where the detail block passes the real one.
  nameText->SetText(OwnerName(before.OwnerName, before.LeagueName, 0));
  const Handle<Image> portrait = m_View.AdmiralIcon.Keys.Icon;
  // The order matters: an exercise army is handled here even if it is also marked as a monster.
  // Its owner name is passed through Localize, as a text key, while a monster keeps the name
  // already written above.
  if (card->IsArmyExercise) {
    SLGMailBattleReportFormController::SetHeroIcon(before.HeadIconId, portrait, nameText, Localize(before.OwnerName));
  } else if (before.IsMonster) {
    SLGMailBattleReportFormController::SetMonsterIcon(before.HeadIconId, portrait, nameText, nameText->GetMarkup());
  } else {
    // SetAdmiralIcon is handed the name text together with the bare owner name. The markup with
    // the league is therefore saved before the call and put back after it.
    const Markup shown = nameText->GetMarkup();
    SLGMailBattleReportFormController::SetAdmiralIcon(before.HeadIconId, portrait, nameText, before.OwnerName,
                                                      before.OwnerId);
    nameText->SetText(shown);
  }
  m_View.Pos_text->SetText(StringHelper::FormatLongitudeLatitude(before.CityId));
  // One calculation supplies every figure of the card, so total, injured, dead, lost and surviving
  // come from the same army record. The Description constants are positions in values.
  const auto figures = MailUtils::CalcArmyInfos(card->Army);
  const auto& values = figures.values;
  m_View.FightLoss_text->SetText(Format("{0}", ToInt(figures.fightLoss)));
  m_View.ArmyTotal_text->SetText(std::to_string(values[MailUtils::DescriptionTotal]));
  m_View.ArmyInjure_text->SetText(std::to_string(values[MailUtils::DescriptionInjure]));
  m_View.ArmyDeath_text->SetText(std::to_string(values[MailUtils::DescriptionDeath]));
  m_View.ArmyLoss_text->SetText(std::to_string(values[MailUtils::DescriptionLoss]));
  m_View.ArmySurvival_text->SetText(std::to_string(values[MailUtils::DescriptionSurvival]));
  // Nothing of the traps or the deck is reported yet.
  m_View.TrapNone_text.Object()->SetActive(true);
  m_View.DeckNone_text.Object()->SetActive(true);
  // Captions are emptied along with their numbers, so that no label is left standing without a
  // figure beside the two None texts.
  for (const auto& text : {m_View.TrapTotalDescription_text, m_View.TrapTotal_text, m_View.TrapInjureDescription_text,
                           m_View.TrapInjure_text, m_View.TrapDeathDescription_text, m_View.TrapDeath_text,
                           m_View.TrapSurvivalDescription_text, m_View.TrapSurvival_text,
                           m_View.DeckInjureDescription_text, m_View.DeckInjure_text, m_View.DeckDeathDescription_text,
                           m_View.DeckDeath_text, m_View.DeckSurvivalDescription_text, m_View.DeckSurvival_text})
    text->SetText("");
  SetParent(card->Root);
  Object()->SetLocalPosition({0, 0, 0});
  SetScale(Vector3(1));
}

void BattleReportAttribute::Init() { m_View.Bind(RC()); }

// -- A line of attributes

void BattleReportAttribute::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto line = SetupWith<Parameters>(userData);
  if (!line) return Log::Error("BattleReportAttribute has no parameters.");
  // A negative type marks a line without an attribute: -1 leaves both texts empty and skips the
  // name and format lookups. ShowNone is independent of this, so the caller decides whether such a
  // line says that there is nothing.
  const bool isBlank = line->AttrType < 0;
  const auto attribute = static_cast<EPlayerAttr>(line->AttrType);
  m_View.Description->SetText(isBlank ? "" : StringHelper::GetAttrName(attribute));
  m_View.Number->SetText(isBlank ? "" : StringHelper::GetFormatAttr(attribute, line->AttrNum));
  m_View.None.Object()->SetActive(line->ShowNone);
  SetParent(line->Root);
  Object()->SetLocalPosition({0, 0, 0});
  SetScale(Vector3(1));
}

void BattleReportAttribute::Recycle() {
  // Same guard as for the soldier lines: an entity recycled before Init has no bound texts to
  // empty.
  if (IsInited()) {
    m_View.Description->SetText("");
    m_View.Number->SetText("");
  }
  UIEntityBase::Recycle();
}

}  // namespace velmora
