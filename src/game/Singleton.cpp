/*
 * Passes the player's entering and leaving on to the added singletons through two signals. A
 * singleton hears only what is invoked after its Add.
 */
#include "game/Singleton.h"

#include "base/Signal.h"

namespace velmora {
namespace {

struct Singletons {
  Signal<> Entered;
  Signal<> Left;
};

}  // namespace

void SingletonMgr::Add(ISingletonProcedure& singleton) {
  AppStatic<Singletons>().Entered.Add(&singleton, &ISingletonProcedure::OnEnter);
  AppStatic<Singletons>().Left.Add(&singleton, &ISingletonProcedure::OnLeave);
}

void SingletonMgr::OnEnter() { AppStatic<Singletons>().Entered.Invoke(); }
void SingletonMgr::OnLeave() { AppStatic<Singletons>().Left.Invoke(); }

}  // namespace velmora
