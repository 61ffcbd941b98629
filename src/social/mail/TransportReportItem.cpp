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

TransportReportItem::TransportItem::TransportItem(ListCell& cell) : ListRow(cell) { m_Keys.Bind(RC()); }

// The amount is shown as it was written, and as plain words: no picture or colour in it is the game's.
void TransportReportItem::TransportItem::SetResNum(int resourceType, const std::string& amount) {
  const std::string icon = ResourceIcon(resourceType);
  m_Keys.ItemIcon.Object()->SetActive(!icon.empty());
  if (!icon.empty()) Utility::SetSprite(m_Keys.ItemIcon, AssetUtility::GetCardIconAsset(icon));
  m_Keys.Description->SetText(Format("x{0}"_markup, amount));
}

TransportReportItem::TransportReportItem(ListCell& cell) : ListRow(cell) {
  m_Keys.Bind(RC());
  m_TransItems.Bind(m_Keys.ItemRoot.Object(), m_Keys.Item.Object(), {this, &TransportReportItem::FillGoods});
}

void TransportReportItem::Refresh(const Msg::PbReportHead& head) {
  const bool isSent = head.ReportType == Msg::EReportType::TransportSend;
  Utility::SetSprite(m_Keys.ItemStateIcon, AssetUtility::GetANewUiAsset(isSent ? "SlgBuildingView_657_Texture"
                                                                               : "SlgBuildingView_656_Texture"));
  const std::optional<bool> success = head.Parameters.empty() ? std::nullopt : TryParse<bool>(head.Parameters[0]);
  // A flag that does not read counts as a transport that failed, whatever the row showed before.
  m_IsSuccessTran = success.value_or(false);
  if (!success) Log::Error("Transfer bool is wrong!");
  const Msg::PbMailHead mail = head.MailHead.OrDefault();
  const char* key = !m_IsSuccessTran ? "BuildingTransport19" : isSent ? "BuildingTransport14" : "BuildingTransport15";
  // Supplies that arrived name the harbour they reached; the sender, who reads this, would be naming himself.
  const bool namesReceiver = m_IsSuccessTran && isSent && !mail.ReceiverName.empty();
  m_Keys.Title->SetText(Localize(key, Shown(ForeignText(namesReceiver ? mail.ReceiverName : mail.SenderName))));
  m_Keys.Date->SetText(MailUtils::FormatDate(mail.Ticks, "MM-dd"));

  // The goods come in pairs of a kind and its amount after the flag. The amount is shown as it was written (it may
  // carry a thousands separator), but one below zero cannot be, and is left out with a warning.
  m_Goods.clear();
  const size_t count = head.Parameters.size();
  if (count >= 3 && (count - 1) % 2 == 0) {
    for (size_t i = 1; i + 1 < count; i += 2) {
      const auto type = TryParse<int>(head.Parameters[i]);
      const std::string& amount = head.Parameters[i + 1];
      if (type && Trim(amount).starts_with('-')) {
        Log::Warning("Transport report {0} carries an amount below zero: {1}", mail.Id, ForLog(amount));
      } else if (type) {
        m_Goods.emplace_back(*type, amount);
      }
    }
  }
  m_TransItems.Show(static_cast<int>(m_Goods.size()));
}

void TransportReportItem::FillGoods(TransportItem& line, int index) {
  const auto& [type, amount] = m_Goods.at(static_cast<size_t>(index));
  line.SetResNum(type, amount);
}

void TransportReportItem::CloseUI() {
  m_Goods.clear();
  m_TransItems.Clear();
}

}  // namespace velmora
