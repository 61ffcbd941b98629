#pragma once

#include <map>
#include <string>

#include "app/procedures/GameProcedure.h"

namespace velmora {

// Loads the tables and the texts, then creates the models. It runs once.
class ProcedurePreload : public GameProcedure {
 public:
  void OnEnter(ProcedureOwner& fsm) override;
  void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;

  // Each adds something that the procedure waits for.
  void LoadDataTable(const std::string& name);
  void LoadDictionary(const std::string& name);
  void LoadConfig(const std::string& name);
  void LoadFont(const std::string& name);
  // The tables and the texts together.
  void PreloadResources();

 private:
  void ListenToLoads();
  template <class Report, class Handler>
  void OnOwnReport(Handler handler);
  void LoadDatas();
  void LoadDictionaries();

  // Marks the reports that answer this procedure's requests.
  const UserData m_Ticket = this;
  std::map<std::string, bool> m_LoadedFlag;
};

}  // namespace velmora
