#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "game/HotfixObjectPool.h"
#include "messages/Forward.h"
#include "views/social/ReportItem.h"

namespace velmora {

class Prefab;
class Sprite;
struct LoadAssetsOutputInfo;
struct LoadReportItemAssetParam;

// A report as one self-contained row, loaded by name: its icon, date, title and line by report type, the lock and new
// markers, and a tap that opens the report.
class ReportItem : public HotfixObjectBase {
 public:
  using HotfixObjectBase::HotfixObjectBase;

  // Ends a load of the row's template and then its icon. A load that failed yields no row.
  static void OnReportItemAssetsLoadSuccess(const std::vector<LoadAssetsOutputInfo>& assets,
                                            const LoadReportItemAssetParam& request);
  // Hands a row to the request's action. It is in use until it is given back to `Pool`.
  static void AddReportItem(const Prefab& view, const Ref<Sprite>& icon, const LoadReportItemAssetParam& request);
  static Handle<ObjectPool<ReportItem>> Pool();

  // The icon of a report of that kind; empty for plain mail and for a head that is no report's.
  static std::string IconPath(Msg::EMailType mailType, const Ref<const Msg::Packet>& head);

  void OnSpawn() override;
  void OnUnspawn() override;

  void Init(const LoadReportItemAssetParam& param, const Ref<Sprite>& icon);
  void SetDate(int64_t ticks);
  void OnClickBattle();
  // Kill-monster reports open nowhere from this row.
  void OnClickKillMonster() {}

  int64_t MailId() const { return _mailId; }

 private:
  // Its template's elements, bound at the first use.
  const ReportItemView& View();

  // What the row was asked for; the action is not kept.
  Msg::EMailType _mailType{};
  int64_t _mailId = 0;
  ReportItemView m_View;
  bool m_Bound = false;
};

struct LoadReportItemAssetParam {
  Msg::EMailType MailType{};
  int64_t MailId = 0;
  Delegate<void(const Ref<ReportItem>&)> Action;
};

}  // namespace velmora
