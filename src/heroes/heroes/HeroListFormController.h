#pragma once

#include <map>
#include <vector>

#include "data/rows/DRMainhero.h"
#include "models/heroes/UserHeros.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "views/heroes/HeroList.h"

namespace velmora {

class HeroListCardEntity;

// The gallery of heroes: those that the player owns, and those of which it holds a token. A card opens its hero, or
// summons it, or shows where its tokens come from.
class HeroListFormController : public UGuiFormController, public IGuideBase {
 public:
  // Rows from here on are the dungeon's monsters.
  static constexpr int MonsterChargeId = 10000;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeManager.Get(); }
  void OnGuideTouch(const std::string& evt) override;

  // Owned heroes, in the order of their cards.
  const std::vector<int>& AcquiredHeroList() const { return m_AcquiredHeroList; }

 private:
  using Self = HeroListFormController;

  void loadCardData();
  void ClearGrid();
  void SortHero();
  void addEntity(HeroListCardEntity& card, const DRMainhero& hero, int order);
  void OnCardClick(HeroListCardEntity& card);
  void OnHeroCall(const UserHeros::EAHeroCall& evt);

  std::vector<Ptr<const DRMainhero>> m_CacheCardsData;
  std::vector<int> m_AcquiredHeroList;
  std::map<int, Handle<HeroListCardEntity>> m_HeroDict;
  // The place of each hero's card in the grid.
  std::map<int, int> m_CardOrder;
  Handle<HeroListCardEntity> m_FirstCardEntity;
  Ref<GuideNodeMgr> m_GuideNodeManager;
  Scope m_CardScope;
  HeroListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
