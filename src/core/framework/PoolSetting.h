/*
 * Describes pool limits as a plain list of entries, with a set of text constants for pool names
 * beside it. FromJson builds the whole list in one call, and nothing here indexes it, so finding a
 * pool by name means walking PoolList. The constants and the entries are joined by nothing but
 * their text: a PoolName equals a constant only where both are spelled alike, capitals included.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Limits of the game layer's object pools by pool name, from the built-in asset "PoolSetting".
struct PoolSetting {
  // The defaults agree with the ones that FromJson falls back to, so an entry made in code and an
  // entry read without its keys look the same. Change them in both places.
  struct PoolItem {
    std::string PoolName;
    int Capacity = 0;
    float ExpireTime = 0;
    int Priority = 0;
  };

  // Throws when the text is not such a document.
  static PoolSetting FromJson(std::string_view json);

  // Duplicate names are kept as separate entries, so a search that stops at the first match sees
  // the one that stands earlier in the document.
  std::vector<PoolItem> PoolList;
};

namespace PoolSettingKey {
// These values are data, not just labels: changing a letter of one here has to go together with
// the entries that use it.
inline constexpr std::string_view Key_BATTLEUNIT = "BattleUnit";
inline constexpr std::string_view Key_TASKITEM = "TaskItem";
inline constexpr std::string_view Key_INTENSIFYITEM = "IntensifyItem";
inline constexpr std::string_view Key_COSTTYPEITEM = "CostTypeItem";
inline constexpr std::string_view Key_COMITEMNODE = "ComItemNode";
inline constexpr std::string_view Key_HEROLISTCARDENTITY = "HeroListCardEntity";
inline constexpr std::string_view Key_INVREPORTITEM = "InvReportItem";
inline constexpr std::string_view Key_INVSOLIDERDEATILITEM = "InvSoliderDeatilItem";
inline constexpr std::string_view Key_INVHERODETAILITEM = "InvHeroDetailItem";
inline constexpr std::string_view Key_PROPEFFECTITEM = "PropEffectItem";
inline constexpr std::string_view Key_LEAGUEITEM = "LeagueItem";
inline constexpr std::string_view Key_LORDINFO = "LordInfo";
inline constexpr std::string_view Key_QUICKBUYITEM = "QuickBuyItem";
inline constexpr std::string_view Key_REPORTITEM = "ReportItem";
inline constexpr std::string_view Key_CONTACTSITEM = "ContactsItem";
inline constexpr std::string_view Key_MAILLETTERDETAILITEM = "MailLetterDetailItem";
inline constexpr std::string_view Key_MAILLETTERITEM = "MailLetterItem";
inline constexpr std::string_view Key_SLGPROP = "SlgProp";
inline constexpr std::string_view Key_ENTITYINPVE = "EntityInPve";
inline constexpr std::string_view Key_ENTITYFLYINPVE = "EntityFlyInPve";
inline constexpr std::string_view Key_ENTITYINITEMBAG = "EntityInItemBag";
inline constexpr std::string_view Key_PVESCROLLITEM = "PveScrollItem";
inline constexpr std::string_view Key_EFFSCENEOBJECT = "EffSceneObject";
inline constexpr std::string_view Key_TRANSPORTREPORTITEM = "TransportReportItem";
inline constexpr std::string_view Key_SPEEDUPITEM = "SpeedUpItem";
inline constexpr std::string_view Key_SKILLDESCITEM = "SkillDescItem";
inline constexpr std::string_view Key_TREASUREITEM = "TreasureItem";
inline constexpr std::string_view Key_UIFORMINSTANCEOBJECT = "UIFormInstanceObject";
inline constexpr std::string_view Key_DEFAULT = "Default";
inline constexpr std::string_view Key_MAINCITYBUFFGOODS = "MainCityBuffGoods";
}  // namespace PoolSettingKey

}  // namespace velmora
