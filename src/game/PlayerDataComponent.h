#pragma once

#include <map>
#include <string>

#include "base/UserData.h"
#include "core/framework/ClientCoreComponent.h"
#include "game/Money.h"

namespace velmora {

// A place for the player's basic figures. The game itself keeps its state in the models.
class PlayerDataComponent : public ClientCoreComponent {
 public:
  void FillData(int id, std::string name, int level) {
    m_Id = id;
    m_Name = std::move(name);
    m_Level = level;
  }

  int Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  int Level() const { return m_Level; }

  int Power = 0;
  Money Diamond{"MoneyType_Diamond"};
  Money Gold{"MoneyType_Gold"};
  Money Fish{"ResourceType_Fish"};
  Money Iron{"ResourceType_Iron"};
  Money Wood{"ResourceType_Wood"};
  Money Stone{"ResourceType_Stone"};
  std::map<int, UserData> BuildingConf;

 private:
  int m_Id = 0;
  std::string m_Name;
  int m_Level = 0;
};

}  // namespace velmora
