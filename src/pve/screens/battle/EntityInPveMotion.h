#pragma once

#include "base/Delegate.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class EntityInPveFaces;

// How a board card turns up, fades, flinches and dies. A boss that comes into view on the farthest row waits face down
// for the next one. It sees only the card's view and faces, the table id of the entity shown, and what the card tells
// the board when it turns up.
class EntityInPveMotion : public Trackable {
 public:
  // What of the card moves. The references outlive the motion: they belong to the card that owns it.
  struct Stage {
    Handle<SceneObject> card;
    EntityInPveFaces& faces;
    const int& tableId;
    // The card came into view: its plot may begin.
    Action appeared;
    // A boss turned face up.
    Action bossRevealed;
    // The monster that tells the crew to turn back turned face up.
    Action turnBackRevealed;
    // The figures of the entity as it now stands.
    Action showFigures;
  };

  explicit EntityInPveMotion(Stage stage);

  // A new showing waits for no row.
  void Reset() { rotateNextRow = false; }
  // Turns the card up, or fades in one that does not turn; a boss on the farthest row (`justRow`) waits face down.
  void Rotate(bool justRow);
  void OnNextRow(int currentRow);
  Tween FadeIn();
  Tween FadeOut();
  Tween Dead();
  void ShowImidiately();
  void InternalDefend();
  void InternalAttack();

 private:
  void Flip();

  Stage m_Stage;
  // A boss waits face down for the next row.
  bool rotateNextRow = false;
};

}  // namespace velmora
