/*
 * Draws one talent group as a node of the tree and answers a tap on it. Setup works out the learnt
 * level, the next one and whether that is locked, and keeps the last two for Tap, which picks the
 * form to open. Lines to other nodes are added afterwards through AddLink, because Setup hides
 * those left from the group shown before.
 */
#include "heroes/admiral/AdmiralTalent.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRTalent.h"
#include "data/rows/DRTalentteam.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/admiral/UserTalent.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

constexpr Color kNotLearnt{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The dictionary holds the id of the learnt DRTalent row under the group's id, so the level has to
// be read from that row.
int AdmiralTalent::LearntLevel(int groupId) {
  const auto learnt = FindValue(ModelManager::Get<UserTalent>().m_TalentDic, groupId);
  if (!learnt || *learnt == 0) return 0;
  const auto row = TableMgr::GetDataRow<DRTalent>(*learnt);
  return row ? row->Level : 0;
}

AdmiralTalent::AdmiralTalent(ListCell& cell) : ListRow(cell), m_Go(cell.transform()) {
  m_View.Bind(RC());
  m_View.BG->OnClick.Add(this, &AdmiralTalent::Tap);
}

AdmiralTalent::~AdmiralTalent() = default;

// Zero ids are empty places and are skipped, while an id without a row counts as not learnt. A
// need for level 3 of a group learnt to 2 gives 2 < 3, so the row is locked.
bool AdmiralTalent::CheckUnlock(const DRTalent& row) {
  for (const int id : row.Unlock) {
    if (id == 0) continue;
    const auto needed = TableMgr::GetDataRow<DRTalent>(id);
    if (!needed || LearntLevel(needed->Item) < needed->Level) return true;
  }
  return false;
}

// Here x is the row and y the column: cell (2, 3) gives 300 * 2 + 150 = 750 across and -300 * 1 -
// 80 = -380 down.
Vector2 AdmiralTalent::GridPosition(Vector2Int cell) {
  return {m_GridLenght * static_cast<float>(cell.y - 1) + LeftUpPos.x,
          -m_GridLenght * static_cast<float>(cell.x - 1) + LeftUpPos.y};
}

void AdmiralTalent::Setup(const DRTalentteam& group) {
  HideLinks();
  m_DRTalentteam = &group;
  m_Go->SetLocalScale({1, 1, 1});
  m_Go->SetLocalPosition(Vector3(0));
  m_NextLevel = nullptr;
  m_Locked = false;
  const Handle<Image> icon = m_View.Icon;
  Utility::SetSprite(icon, AssetUtility::GetAssetWithPath(group.IconPath, group.Icon));

  const int current = LearntLevel(group.Id);
  m_View.TalentName->SetText(group.Name.ToString());
  int max = 0;
  for (const DRTalent& row : TableMgr::Rows<DRTalent>()) {
    if (row.Item != group.Id) continue;
    max = std::max(max, row.Level);
    if (row.Level == current + 1) m_NextLevel = &row;
  }
  m_View.LevelInfo->SetText(Format("{0}/{1}", current, max));
  // A group without levels reads as full.
  m_View.Proce->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f)
                                      : 1.0f);
  m_View.MaxLevel->SetActive(current >= max);

  const auto cell = StringHelper::ToVector2Int(group.Iconlocation);
  if (!cell) return Log::Error("AdmiralTalent position error : {0} ", group.Iconlocation);
  const auto rect = m_Go->GetComponent<RectTransform>();
  rect->SetAnchors({0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(GridPosition(*cell));

  const bool locked = m_NextLevel && CheckUnlock(*m_NextLevel);
  m_Locked = locked;
  // The badge marks a group with nothing learnt; one at level 2 whose level 3 is locked turns grey
  // without it.
  m_View.Lock->SetActive(locked && m_NextLevel->Level == 1);
  const Handle<Image> background = m_View.BG.Get<CommonImage>();
  for (const auto& image : {icon, background}) {
    if (locked) {
      Utility::ToGray(image);
    } else {
      Utility::ToNormal(image);
      image->SetColor(current == 0 ? kNotLearnt : Color::White());
    }
  }
}

void AdmiralTalent::Tap() {
  if (!m_DRTalentteam) return;
  // Setup sets m_Locked only when there is a next level, so m_NextLevel is not null here.
  if (m_Locked) {
    UIExtension::OpenUIForm(UIFormId::AdmiralTalentStudy, m_NextLevel);
  } else {
    UIExtension::OpenUIForm(UIFormId::AdmiralTalentUpgrade, Ptr<const DRTalentteam>(m_DRTalentteam));
  }
}

// A line is made on first use and kept by type, so a second link of the same type sets up the same
// line again.
void AdmiralTalent::AddLink(LinkLine::Type type, bool open) {
  auto& link = m_Links[EnumValue(type)];
  if (!link) link = std::make_unique<LinkLine>(m_Go, m_GridLenght);
  link->Setup(type, open);
}

void AdmiralTalent::HideLinks() {
  for (const auto& link : m_Links) {
    if (link) link->Disable();
  }
}

}  // namespace velmora
