#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "data/LocalizedString.h"
#include "data/TableMgr.h"
#include "engine/text/Markup.h"

namespace velmora {

class EffSceneObject;
class HeroData;
class Image;
class SceneObject;
struct DRMainhero;

namespace pve {
class ItemBase;
class Pve;
class TraitBase;
}  // namespace pve

// The starting figures of a hero card.
struct HeroDataInfo {
  int CaptainStar = 0;
  int Attack = 0;
  int Blood = 0;
  int Intelligence = 0;
};

// How the dungeon's screens turn rows into texts, pictures and heroes. Every missing row gives an empty text or
// nothing.
class EntityClientHelper {
 public:
  // One row of Mazeattributes, laid out for its text.
  struct EntityAttributeDesc {
    int attributeTableId = 0;
    // Three strings for each attribute: its coloured name, its coloured value pattern and the value.
    std::vector<std::string> param;
    LocalizedString tips;
  };

  // The values that the profession texts have shown, level by level.
  struct ProfessionDesc {
    int professionId = 0;
    std::map<int, OrderedMap<std::string, std::string>> professionDescDic;

    void SetProfessionInfo(int level, const std::string& attName, const std::string& attValue);
  };

  // Gets the pooled pointer, which its receiver recycles when it is done with it.
  using GuideCallback = Delegate<void(const Ref<EffSceneObject>&)>;

  // Attributes

  static std::optional<EntityAttributeDesc> GetAttributeParam(int attributeTableId);
  // Bundles that bring their own text pass `isEquipmentAtt`; the others take "ProfessionTips{n}" for n attributes.
  static Markup GetAttributeDesc(int attributeTableId, bool isEquipmentAtt);
  // With `isMerge` equal attributes of later bundles are added to the first that has them.
  static Markup GetAttributeDesc(const std::vector<int>& attributeTableIds, bool isMerge, bool isEquipmentAtt);
  // The same, and it keeps the values for the college's comparison of levels.
  static Markup GetProfessionAttributeDesc(int professionId, int level, int attributeTableId, bool isEquipmentAtt);
  static Markup GetProfessionAttributeDesc(int professionId, int level, const std::vector<int>& attributeTableIds,
                                           bool isMerge, bool isEquipmentAtt);
  static const std::map<int, ProfessionDesc>& ProfessionDescRecord();

  // Traits and rewards

  static Markup GetTraitDesc(int traitId);
  // A trait of a class with a text of its own shows that.
  static Markup GetTraitDesc(const pve::TraitBase& trait);
  static Markup GetTraitsDesc(const std::vector<int>& traitIds);
  // Professionattribute row id to reward id, in order.
  static Markup GetRewardDesc(const OrderedMap<int, int>& rewards);
  static Markup GetRewardDesc(int professionAttributeId, int rewardId);
  // A negative count leaves the count out.
  static Markup GetEntityDesc(int entityId, int count);
  // A rune's name and what it gives when set into a socket: "name: attributes".
  static Markup GetRuneDesc(int runeTableId);

  // Professions

  // What one step of a profession gives.
  static std::vector<int> GetProfessionAttributeIds(int professionId, int professionAttributeId);
  static std::vector<int> GetProfessionTraitIds(int professionId, int professionAttributeId);
  static OrderedMap<int, int> GetProfessionRewardIds(int professionId, int professionAttributeId);
  // What all the steps up to this one give.
  static std::vector<int> GetProfessionAttributeIds_Old(int professionId, int professionAttributeId);
  static std::vector<int> GetProfessionTraitIds_Old(int professionId, int professionAttributeId);
  static OrderedMap<int, int> GetProfessionRewardIds_Old(int professionId, int professionAttributeId);
  static Markup GetProfessionDesc(int professionId, int professionAttributeId);
  static Markup GetProfessionDescInCollege(int professionId, int professionAttributeId);
  // The step that a slot of the college shows.
  static int GetShowProfessionFixIndex(int professionId, int index);

  // Pictures and templates

  static std::string GetEntityIconPath(int entityId);
  static void LoadSpriteByTableId(int entityId, const Handle<Image>& image, bool activate);
  // Every kind of entity has the same card.
  static std::string GetEntityBgResPath(int entityType = 0);
  static std::string GetEntityFlyPrefabPath();
  static void SetTranLocalScale(const Handle<SceneObject>& object, float scale);

  // The player's heroes behind a hero card (an entity id)

  static Ptr<const DRMainhero> GetMainHeroData(int entityId);
  static Ref<HeroData> GetHeroData(int entityId);
  static Ref<HeroData> GetHeroDataByEntityId(int entityId) { return GetHeroData(entityId); }
  static HeroDataInfo GetHeroDataInfo(int entityId);
  static HeroDataInfo GetHeroDataInfoByMainhero(int mainheroId);
  // The best grade first, then the most stars, then by id.
  static void SortMyHeroCards(std::vector<Ref<HeroData>>& heroes);

  // The main game's props that the hero carries (hero fragments), by prop id.
  static OrderedMap<int, int> GetSpoilsItemsTmp(const pve::Pve& run);
  // The item of the hero's bag with that serial id; nothing without a run, a hero or such an item.
  static Ref<pve::ItemBase> GetBagItem(const Handle<pve::Pve>& run, int serialId);

  // Puts the pointing finger over the target, as its child or its sibling, and hands it to the callback.
  static void OnHandleBeginnerGuide(const Handle<SceneObject>& target, const GuideCallback& callback, bool isParent);
  // An entity's appear or die sound; 0 plays nothing.
  static void PlayMusicByEntityState(int soundId);
};

}  // namespace velmora
