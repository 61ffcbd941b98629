#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Trackable.h"
#include "messages/Forward.h"

namespace velmora {

class Image;
class SceneObject;
class Text;

// One transport report of the transport list: sent or received, whether it arrived, who sent it, when, and one line
// for each kind of goods.
class TransportReportItem {
 public:
  // One kind of goods and its amount.
  class TransportItem {
   public:
    void Init(const Handle<SceneObject>& obj);
    void SetItemInfo(int resourceType, const std::string& amount);
    void SetResNum(int resourceType, const std::string& amount);
    void CloseUI();

   private:
    Handle<SceneObject> m_Obj;
    Handle<Image> m_ItemIcon;
    Handle<Text> m_Description;
  };

  explicit TransportReportItem(const Handle<SceneObject>& go);

  void Refresh(const Msg::PbReportHead& head);
  // Takes the goods lines away.
  void CloseUI();

  // The picture of a kind of goods, by money type; empty for one that has none.
  static std::string ResourceIcon(int resourceType);

 private:
  void InitRC();

  Handle<SceneObject> GO;
  Handle<SceneObject> m_MailItem;
  Handle<SceneObject> m_Icon;
  Handle<Image> m_ItemStateIcon;
  Handle<Text> m_Title;
  Handle<Text> m_Date;
  Handle<SceneObject> m_ItemRoot;
  Handle<SceneObject> m_Item;
  bool m_IsSuccessTran = false;
  std::vector<std::unique_ptr<TransportItem>> m_TransItems;
};

}  // namespace velmora
