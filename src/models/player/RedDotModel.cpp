/*
 * Keeps a tree of badge counts in which a change to one node climbs to its ancestors. InitData
 * loads the shape of the tree from the table and then applies the server's counts, while
 * CreateNode builds a node on the first request for it. Local changes and the server's messages
 * both end in SetNum, which fires the refresh event and has Update recompute the sums above.
 * Sending a request leaves the counts as they are.
 */
#include "models/player/RedDotModel.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRReddottable.h"
#include "messages/Player.h"
#include "models/RequestLayer.h"

namespace velmora {

using Msg::ERedDotId;

namespace {

void LogUnknownId(ERedDotId id) { Log::Warning("RedNode id does not exist ! RedNode id ={0}", id); }

}  // namespace

void RedDotModel::InitData(const std::vector<Msg::PbRedPoint>& redPoints) {
  ResetRedDot();
  if (!TableMgr::GetDataTable<DRReddottable>()) {
    Log::Error("DRReddottable = null !!!");
    return;
  }
  for (const DRReddottable& row : TableMgr::Rows<DRReddottable>()) {
    m_RedDotDataDic[ERedDotId{row.Id}] = {ERedDotId{row.ParentId}, row.ShowNum != 0};
  }
  // The check needs the full map, hence a second pass. If row 5 has parent 6 and row 6 has parent
  // 5, row 5 is erased and row 6 then passes, as its walk ends at the missing 5. A cycle left in
  // the map would make CreateNode recurse without end.
  for (const DRReddottable& row : TableMgr::Rows<DRReddottable>()) {
    if (!IsOwnAncestor(ERedDotId{row.Id})) continue;
    Log::Error("Red dot {0} is its own ancestor.", row.Id);
    m_RedDotDataDic.erase(ERedDotId{row.Id});
  }
  for (const Msg::PbRedPoint& point : redPoints) SetRedDotNumLocal(ERedDotId{point.ID}, point.Num);
}

void RedDotModel::ResetRedDot() {
  m_RedDotDataDic.clear();
  // Zeroing the nodes in place keeps their links, so the tree need not be joined again.
  for (auto& [id, node] : m_RedNodeDic) {
    node.nodeValue = 0;
    node.RefreshUI();
  }
}

int RedDotModel::GetRedDotNum(ERedDotId id) {
  const auto node = GetRedNode(id);
  if (!node) LogUnknownId(id);
  return node ? node->nodeValue : 0;
}

bool RedDotModel::GetRedDotShowNum(ERedDotId id) {
  const auto node = GetRedNode(id);
  if (!node) LogUnknownId(id);
  return node && node->isShowNum;
}

void RedDotModel::SetRedDotNumLocal(ERedDotId id, int num) {
  if (const auto node = GetRedNode(id)) node->SetNum(num);
}

void RedDotModel::AddRedDotNumLocal(ERedDotId id, int num) {
  if (const auto node = GetRedNode(id)) node->SetNum(node->nodeValue + num);
}

void RedDotModel::SendRedDotNum(ERedDotId id, int num) {
  // The comparison is with the client's count, local changes included; an equal number sends
  // nothing.
  if (const auto node = GetRedNode(id); node && node->nodeValue != num) SendMessage(id, num);
}

void RedDotModel::SendMessage(ERedDotId id, int num) {
  SendRequest(Msg::NcRequestToSwitchRedDot({.ID = EnumValue(id), .Num = num}));
}

void RedDotModel::On(const Msg::NsSyncRedDotSwitch& message) { SetRedDotNumLocal(ERedDotId{message.ID}, message.Num); }

Ptr<RedDotModel::RedNode> RedDotModel::GetRedNode(ERedDotId id) {
  const auto node = CreateNode(id);
  if (!node) Log::Warning("There is no such node !!! eId = {0}", id);
  return node;
}

Ptr<RedDotModel::RedNode> RedDotModel::CreateNode(ERedDotId id) {
  if (const auto known = FindValue(m_RedNodeDic, id)) return known;
  if (id == ERedDotId::Root) return nullptr;
  const auto data = FindValue(m_RedDotDataDic, id);
  if (!data) {
    LogUnknownId(id);
    return nullptr;
  }
  // The parent comes first so that the node can join it. Root and an id without a row give null
  // here, which leaves the node at the top of its own tree.
  const auto parent = CreateNode(data->ParentId);
  RedNode& node = m_RedNodeDic[id] = {.Id = id, .isShowNum = data->IsShowNum};
  if (parent) parent->AddChild(node);
  return &node;
}

bool RedDotModel::IsOwnAncestor(ERedDotId id) const {
  auto data = FindValue(m_RedDotDataDic, id);
  // The count stops a walk that has run into a cycle further up.
  for (size_t steps = 0; data && steps < m_RedDotDataDic.size(); ++steps) {
    if (data->ParentId == id) return id != ERedDotId::Root;
    data = FindValue(m_RedDotDataDic, data->ParentId);
  }
  return false;
}

void RedDotModel::RedNode::SetNum(int num) {
  // Taking 5 from a count of 2 asks for -3 and stores 0.
  num = std::max(num, 0);
  if (std::exchange(nodeValue, num) == num) return;
  RefreshUI();
  Update();
}

void RedDotModel::RedNode::Update() {
  // A leaf keeps its own number. A node with children is overwritten by their sum: children at 2
  // and 3 make 5, and 2 once the second drops to 0.
  if (!childNodeList.empty()) {
    int sum = 0;
    for (const RedNode* child : childNodeList) sum += child->nodeValue;
    if (std::exchange(nodeValue, sum) != sum) RefreshUI();
  }
  if (parentNode) parentNode->Update();
}

void RedDotModel::RedNode::AddChild(RedNode& child) {
  childNodeList.push_back(&child);
  child.parentNode = this;
  Update();
}

}  // namespace velmora
