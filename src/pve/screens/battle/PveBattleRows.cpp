// The rows of the board: a new room rebuilds it, every other row start scrolls it by one row at a time.
#include "pve/screens/battle/PveBattleRows.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRInstance.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "pve/screens/battle/EntityInPve.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

using namespace pve;

// Reuses five holders for a board of any length: once a row is passed, its holder moves up to
// carry the row five further on. ScrollRow moves the layer down one row; when that ends,
// SortTransformRoot moves the holder, m_CurrentShowRow goes up by one and ScrollRow runs again
// until the run's currentRow is reached. StartNewRoom takes the same steps at once, without a
// tween. Init must come before both, as they use the handles and line places it stores.
constexpr int kHolders = 5;
constexpr int kSlotsInLine = 4;
constexpr int kTiles = 4;
constexpr float kScrollSeconds = 0.5f;

void Lift(const Handle<SceneObject>& object, float by) {
  Vector3 place = object->LocalPosition();
  place.y += by;
  object->SetLocalPosition(place);
}

}  // namespace

PveBattleRows::PveBattleRows(Stage stage) : m_Stage(std::move(stage)) {}

bool PveBattleRows::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattleRows::Init(const PveBattleView& view, std::vector<Handle<SceneObject>> heroRow) {
  m_BattleMove = view.BattleMove.Object();
  static_assert(std::tuple_size_v<decltype(view.BattleMoveBg)> == kTiles);
  for (const auto& tile : view.BattleMoveBg) {
    m_BgTransforms.push_back(tile.Object());
    m_BgImageList.push_back(tile);
  }
  m_Land = view.Land;
  // The hero's row goes in first, so index 0 is row 0 and 1 to 5 are the holders. defaultLinePoses
  // has no entry for it, hence the line + 1 in PlaceLines.
  entityTranformList.push_back(std::move(heroRow));
  static_assert(std::tuple_size_v<decltype(view.Item)> == kHolders &&
                    std::tuple_size_v<decltype(view.Item)::value_type> == kSlotsInLine,
                "the template holds five lines of four slots");
  for (const auto& line : view.Item) {
    std::vector<Handle<SceneObject>> slots;
    for (const auto& slot : line) slots.push_back(slot.Object());
    defaultLinePoses.push_back(slots.front()->Parent()->LocalPosition());
    entityTranformList.push_back(slots);
  }
}

void PveBattleRows::ShowDungeonLook(int instanceId) {
  if (m_IsInitPveMap) return;
  m_IsInitPveMap = true;
  const auto row = EntityHelper::GetEntityDefineTable<DRInstance>(instanceId);
  if (!row) return;
  for (const auto& image : m_BgImageList) Utility::SetSprite(image, AssetUtility::GetPveIcons(row->DungeonBg));
  Utility::SetSprite(m_Land, AssetUtility::GetPveIcons(row->DungeonLift));
}

void PveBattleRows::PlaceLines() {
  for (size_t line = 0; line < defaultLinePoses.size(); ++line) {
    entityTranformList[line + 1].front()->Parent()->SetLocalPosition(defaultLinePoses[line]);
  }
}

void PveBattleRows::Reset() {
  m_CurrentShowRow = 1;
  // ScrollRow returns at once while this is true, so a scroll killed here must not leave it set.
  m_Scrolling = false;
  if (m_BattleMove) {
    Tweens::Kill(*m_BattleMove);
    m_BattleMove->SetLocalPosition(Vector3(0));
  }
  PlaceLines();
}

void PveBattleRows::StartNewRoom(int instanceId) {
  if (!HasRun()) return;
  m_CurrentShowRow = m_Stage.run->pveData->currentRow;
  m_Stage.removeAllCards();
  // A running scroll's completion handler adds one to m_CurrentShowRow; taking one off first keeps
  // the count at the run's row.
  if (m_Scrolling) --m_CurrentShowRow;
  Tweens::Complete(*m_BattleMove);
  m_BattleMove->SetLocalPosition(Vector3(0));
  PlaceLines();
  // Replays the passed rows: for row 4 the layer drops 3 * 320 = 960, and holders 1 to 3 move up
  // to carry rows 6 to 8.
  for (int passed = 1; passed < m_CurrentShowRow; ++passed) {
    Lift(m_BattleMove, -CellHeight);
    SortTransformRoot(passed);
  }
  if (const auto row = EntityHelper::GetEntityDefineTable<DRInstance>(instanceId)) {
    m_Stage.darkRoomMask->SetActive(row->DarkRoomMask == 1);
  }
}

void PveBattleRows::ScrollRow() {
  if (m_Scrolling || !HasRun()) return;
  const PveData& data = *m_Stage.run->pveData;
  for (const auto& entity : data.entitiesInBattle) {
    const int row = entity->entityPosition.row;
    // Passed rows get no new card, but row 0 is the hero's and is let through.
    if (row < m_CurrentShowRow && row != 0) continue;
    if (row <= m_CurrentShowRow + kVisibleRowsAhead && !m_Stage.cards.contains(entity->serialId)) {
      m_Stage.addCard(entity->serialId);
    }
  }
  if (m_CurrentShowRow >= data.currentRow) return;
  m_Scrolling = true;
  if (m_Stage.animator) m_Stage.animator->Play("PveBattle_Run");
  OnNextRow();
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (!card || !card->gameObject || card->gameObject->ActiveSelf()) continue;
    card->gameObject->SetActive(true);
    card->Rotate(card->row == m_CurrentShowRow + kVisibleRowsAhead);
  }
  // Taken from where the layer is now, not from the row number, since SortTransformRoot at times
  // lifts the layer back.
  const float target = m_BattleMove->LocalPosition().y - static_cast<float>(CellHeight);
  Tweens::LocalMoveY(m_BattleMove, target, kScrollSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this,
                   [this] {
                     // The order matters: the sort needs the row just passed, and ScrollRow needs
                     // the flag cleared and the count raised. With row 3 shown and the run at 5,
                     // two scrolls follow each other.
                     SortTransformRoot(m_CurrentShowRow);
                     m_Scrolling = false;
                     ++m_CurrentShowRow;
                     if (HasRun()) m_Stage.runButton->Object().SetActive(m_Stage.run->pveData->CanMoveToNextRow());
                     ScrollRow();
                   }})
      .In(m_Stage.whileOpen);
}

void PveBattleRows::SortTransformRoot(int lastRow) {
  // Rows take holders 1 to 5 in turn: row 5 gives 5, row 6 gives 1. Adding kHolders keeps the
  // result in range even for row 0, which gives 5.
  const int holder = ((lastRow - 1) % kHolders + kHolders) % kHolders + 1;
  const auto root = entityTranformList[holder].front()->Parent();
  Lift(root, static_cast<float>(kHolders * CellHeight));
  for (const auto& slot : entityTranformList[holder]) {
    for (const auto& child : slot->Children()) {
      child->SetActive(false);
      Tweens::Complete(*child);
    }
  }
  // Keeps the layer from sinking without end. Seven rows from 0 bring it to -2240, past -2000, so
  // it rises by 1920 to -320, while holders and tiles drop by 1920 to cancel that out. From then
  // on this happens every six rows.
  if (m_BattleMove->LocalPosition().y > -static_cast<float>(m_MoveYThreshold)) return;
  Lift(m_BattleMove, static_cast<float>(m_MoveYPerTime));
  for (int line = 1; line <= kHolders; ++line)
    Lift(entityTranformList[line].front()->Parent(), -static_cast<float>(m_MoveYPerTime));
  for (const auto& tile : m_BgTransforms) Lift(tile, -static_cast<float>(m_MoveYPerTime));
  // One tile, the next in turn, goes up by four steps, 7680, to the far end of the loop.
  Lift(m_BgTransforms[m_MoveBgIndex], static_cast<float>(m_MoveYPerTime * kTiles));
  m_MoveBgIndex = (m_MoveBgIndex + 1) % kTiles;
}

void PveBattleRows::OnNextRow() {
  for (const auto& [serialId, card] : m_Stage.cards) {
    if (card) card->OnNextRow(m_CurrentShowRow);
  }
}

}  // namespace velmora
