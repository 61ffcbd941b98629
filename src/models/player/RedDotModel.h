#pragma once

#include <map>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The counts behind the badges. They form the tree of the table Reddottable, in which a parent counts the sum of its
// children. A node is made when its id is first asked for.
class RedDotModel : public ServerModel<RedDotModel> {
 public:
  // A count has changed. Listeners read it when the event arrives.
  struct RARefreshRedDotView : HotfixGameEventArgs<RARefreshRedDotView> {
    Msg::ERedDotId eId{};
  };

  void InitData(const std::vector<Msg::PbRedPoint>& redPoints);
  void ResetRedDot();

  int GetRedDotNum(Msg::ERedDotId id);
  // Whether the badge shows its count or is a plain dot.
  bool GetRedDotShowNum(Msg::ERedDotId id);

  // These last until the server's next word on the id.
  void SetRedDotNumLocal(Msg::ERedDotId id, int num);
  void AddRedDotNumLocal(Msg::ERedDotId id, int num);
  void SubRedDotNumLocal(Msg::ERedDotId id, int num) { AddRedDotNumLocal(id, -num); }

  // These ask the server; the count changes with its answer.
  void RedDotClose(Msg::ERedDotId id) { SendRedDotNum(id, 0); }
  void SendRedDotNum(Msg::ERedDotId id, int num);
  static void SendMessage(Msg::ERedDotId id, int num);

  using Handles = Messages<Msg::NsSyncRedDotSwitch>;
  void On(const Msg::NsSyncRedDotSwitch& message);

 protected:
  void OnClear() override { ResetRedDot(); }

 private:
  struct RedDotData {
    Msg::ERedDotId ParentId{};
    bool IsShowNum = false;
  };

  struct RedNode {
    void SetNum(int num);
    // Makes this node and its ancestors the sums of their children.
    void Update();
    void AddChild(RedNode& child);
    void RefreshUI() const { RARefreshRedDotView::Fire(Id); }

    Msg::ERedDotId Id{};
    bool isShowNum = false;
    int nodeValue = 0;
    RedNode* parentNode = nullptr;
    std::vector<RedNode*> childNodeList;
  };

  Ptr<RedNode> GetRedNode(Msg::ERedDotId id);
  Ptr<RedNode> CreateNode(Msg::ERedDotId id);
  bool IsOwnAncestor(Msg::ERedDotId id) const;

  std::map<Msg::ERedDotId, RedDotData> m_RedDotDataDic;
  // Nodes are never removed, so they can point at each other.
  std::map<Msg::ERedDotId, RedNode> m_RedNodeDic;
};

}  // namespace velmora
