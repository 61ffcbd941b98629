#include "social/mail/TransportReportItem.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "messages/Report.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailUtils.h"

namespace velmora {

std::string TransportReportItem::ResourceIcon(int resourceType) {
  using Msg::EMoneyType;
  switch (static_cast<EMoneyType>(resourceType)) {
    case EMoneyType::MtGold: return "Item_little_gold";
    case EMoneyType::MtIron: return "Item_little_iron";
    case EMoneyType::MtFish: return "Item_little_fish";
    case EMoneyType::MtWood: return "Item_little_wood";
    // Stone has the leather's picture.
    case EMoneyType::MtStone: return "Item_little_leather";
    default: return "";
  }
}

void TransportReportItem::TransportItem::Init(const Handle<SceneObject>& obj) {
  m_Obj = obj;
  m_Obj->SetActive(true);
  ReferenceCollector& rc = *m_Obj->GetComponent<ReferenceCollector>();
  m_ItemIcon = rc.Get<Image>("ItemIcon");
  m_Description = rc.Get<Text>("Description");
}

void TransportReportItem::TransportItem::SetItemInfo(int resourceType, const std::string& amount) {
  m_Obj->SetActive(true);
  SetResNum(resourceType, amount);
}

// The amount is shown as it was written.
void TransportReportItem::TransportItem::SetResNum(int resourceType, const std::string& amount) {
  const std::string icon = ResourceIcon(resourceType);
  m_ItemIcon->Object().SetActive(!icon.empty());
  if (!icon.empty()) Utility::SetSprite(m_ItemIcon, AssetUtility::GetCardIconAsset(icon));
  m_Description->SetText(Format("x{0}", EscapeChat(amount)));
}

void TransportReportItem::TransportItem::CloseUI() {
  if (m_Obj) m_Obj->Destroy();
  m_Obj = nullptr;
}

TransportReportItem::TransportReportItem(const Handle<SceneObject>& go) : GO(go) { InitRC(); }

void TransportReportItem::InitRC() {
  ReferenceCollector& rc = *GO->GetComponent<ReferenceCollector>();
  m_MailItem = rc.Get("MailItem");
  m_Date = rc.Get<Text>("Date");
  m_Icon = rc.Get("Icon");
  m_ItemStateIcon = rc.Get<Image>("ItemStateIcon");
  m_Title = rc.Get<Text>("Title");
  m_ItemRoot = rc.Get("ItemRoot");
  m_Item = rc.Get("Item");
  m_Item->SetActive(false);
}

void TransportReportItem::Refresh(const Msg::PbReportHead& head) {
  CloseUI();
  const bool isSent = head.ReportType == Msg::EReportType::TransportSend;
  Utility::SetSprite(m_ItemStateIcon, AssetUtility::GetANewUiAsset(isSent ? "SlgBuildingView_657_Texture"
                                                                          : "SlgBuildingView_656_Texture"));
  const std::optional<bool> success = head.Parameters.empty() ? std::nullopt : TryParse<bool>(head.Parameters[0]);
  if (success) {
    m_IsSuccessTran = *success;
  } else {
    Log::Error("Transfer bool is wrong!");
  }
  const Msg::PbMailHead mail = head.MailHead.OrDefault();
  const char* key = !m_IsSuccessTran ? "BuildingTransport19" : isSent ? "BuildingTransport14" : "BuildingTransport15";
  m_Title->SetText(Localize(key, EscapeChat(mail.SenderName)));
  m_Date->SetText(MailUtils::FormatDate(mail.Ticks, "MM-dd"));

  // The goods come in pairs of a kind and its amount after the flag.
  const size_t count = head.Parameters.size();
  if (count < 3 || (count - 1) % 2 != 0) return;
  for (size_t i = 1; i + 1 < count; i += 2) {
    const auto type = TryParse<int>(head.Parameters[i]);
    if (!type) continue;
    auto line = std::make_unique<TransportItem>();
    line->Init(m_Item->Clone(m_ItemRoot));
    line->SetItemInfo(*type, head.Parameters[i + 1]);
    m_TransItems.push_back(std::move(line));
  }
}

void TransportReportItem::CloseUI() {
  for (const auto& line : m_TransItems) line->CloseUI();
  m_TransItems.clear();
}

}  // namespace velmora
