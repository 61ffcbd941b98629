#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "messages/Forward.h"
#include "ui/widgets/ListRows.h"
#include "ui/widgets/ShortList.h"
#include "views/social/SLGTransportReport.h"

namespace velmora {

class Image;
class SceneObject;
class Text;

// One transport report of the transport list: sent or received, whether it arrived, who sent it, when, and one line
// for each kind of goods.
class TransportReportItem : public ListRow {
 public:
  // One kind of goods and its amount.
  class TransportItem : public ListRow {
   public:
    explicit TransportItem(ListCell& cell);
    void SetResNum(int resourceType, const std::string& amount);

   private:
    SLGTransportReportView::ItemTemplateView::ItemView m_Keys;  // the keys of its collector
  };

  explicit TransportReportItem(ListCell& cell);

  void Refresh(const Msg::PbReportHead& head);
  // Takes the goods lines away.
  void CloseUI();

  // The picture of a kind of goods, by money type; empty for one that has none.
  static std::string ResourceIcon(int resourceType);

 private:
  void FillGoods(TransportItem& line, int index);

  SLGTransportReportView::ItemTemplateView m_Keys;  // the keys of its collector
  bool m_IsSuccessTran = false;
  // Kinds of goods and their amounts, as written.
  std::vector<std::pair<int, std::string>> m_Goods;
  ShortList<TransportItem> m_TransItems;
};

}  // namespace velmora
