#pragma once

#include <vector>

#include "messages/Forward.h"

namespace velmora {

// One hero. Everything but the battle power is the server's word.
class HeroData {
 public:
  // A hero as it starts, from its row of Mainhero.
  explicit HeroData(int tableId);
  explicit HeroData(const Msg::PbHero& hero);

  // Keeps TableId and isNew.
  void UpdateInfo(const Msg::PbHero& hero);

  int Star() const;
  // The level cap of the hero's final star.
  int GetMaxLv() const;
  bool HasEquip(int equipId) const;
  // By EHeroAttributeDefine.
  int GetAttrExtByType(int type) const;

  int TableId = 0;
  int Level = 1;
  // Within the current level.
  int Exp = 0;
  // A row of Startemplate.
  int StarTempId = 0;
  // The current and the last finished stage (rows of Conferringneeditem) with their land titles (Conferringlandtitle).
  int ConferringId = 0;
  int TitleDeepRandom = 0;
  int LastConferringId = 0;
  int LastTitleDeepRandom = 0;
  // The items equipped for the current stage.
  std::vector<int> Equips;
  std::vector<int> Attributes;
  std::vector<int> AttributesExt{0, 0, 0};
  int BattlePower = 0;
  // Gained since the login and not yet looked at.
  bool isNew = false;

 private:
  int ComputeBattlePower() const;
};

}  // namespace velmora
