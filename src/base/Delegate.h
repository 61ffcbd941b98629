#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Trackable.h"

namespace velmora {

// Who a callback calls and for how long it may: the part of a delegate that does not depend on its signature.
class CallTarget {
 public:
  // True while there is something to call: the delegate is set, and its receiver and its scope are still there.
  explicit operator bool() const { return m_Callable && m_ReceiverLife.IsAlive() && m_ScopeLife.IsAlive(); }

  // The same method of the same receiver, the same function, or one lambda of the same owner with the same captures.
  // A lambda that captures something that cannot be compared byte for byte, such as a string, equals only its copies.
  bool operator==(const CallTarget& other) const {
    return m_ReceiverLife == other.m_ReceiverLife && m_Identity == other.m_Identity &&
           (m_CaptureSize == 0 || std::memcmp(m_Captures.get(), other.m_Captures.get(), m_CaptureSize) == 0);
  }

  bool HasReceiver(const Trackable& receiver) const { return m_Receiver == &receiver && m_ReceiverLife.IsAlive(); }

 protected:
  void SetReceiver(const Trackable& receiver);
  // Shares the receiver, if it is shared at all, so that it can remove itself in mid-call.
  std::shared_ptr<const Trackable> HoldReceiver() const;

  template <class Pointer>
  void SetIdentity(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof m_Identity);
    m_Identity = {};
    std::memcpy(m_Identity.data(), &pointer, sizeof pointer);
    m_Captures = nullptr;
    m_CaptureSize = 0;
  }

  // A lambda is known by its class and, when they are plain bytes, by its captures, so that the same lambda made twice
  // from the same place is the same callback. Otherwise by the address of its stored copy.
  template <class F>
  void SetLambdaIdentity() {
    if constexpr (std::is_trivially_copyable_v<F>) {
      static constexpr char kClassKey = 0;
      m_Identity = {&kClassKey, nullptr};
      m_Captures = m_Callable;
      m_CaptureSize = std::is_empty_v<F> ? 0 : sizeof(F);
    } else {
      SetIdentity(m_Callable.get());
    }
  }

  std::shared_ptr<void> m_Callable;
  Lifetime m_ScopeLife;

 private:
  const Trackable* m_Receiver = nullptr;
  Lifetime m_ReceiverLife;
  std::array<const void*, 2> m_Identity{};
  // The lambda as it was first stored, which an adapted copy keeps.
  std::shared_ptr<const void> m_Captures;
  size_t m_CaptureSize = 0;
};

// Names the owner of a lambda that captures nothing which could go away.
inline constexpr struct Unowned {
} kUnowned;

template <class Signature>
class Delegate;

// A callback with identity and a lifetime. Calling one that is empty, or whose receiver is gone, does nothing and
// yields a default value. The callee may take all of the arguments or none.
//
//   Action refresh{this, &Self::Refresh};
//   Action later{this, [this, id] { Show(id); }};
template <class Result, class... Args>
class Delegate<Result(Args...)> : public CallTarget {
  template <class F>
  static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Receiver, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(Receiver* receiver, Method method) {
    static_assert(std::is_base_of_v<Trackable, Receiver>, "A receiver must derive from Trackable.");
    SetReceiver(*receiver);
    SetIdentity(method);
    if constexpr (std::is_invocable_v<Method, Receiver*, Args...>) {
      Store([receiver, method](Args... args) { return (receiver->*method)(std::forward<Args>(args)...); });
    } else {
      Store([receiver, method] { return (receiver->*method)(); });
    }
  }

  template <class F>
  requires(!std::is_member_function_pointer_v<F> && kCallable<F>) Delegate(const Trackable* owner, F lambda)
      : Delegate(kUnowned, std::move(lambda)) {
    SetReceiver(*owner);
  }

  template <class F>
  requires kCallable<F> Delegate(Unowned, F lambda) {
    Store(std::move(lambda));
    SetLambdaIdentity<F>();
  }

  // A function, or a lambda without captures.
  template <class F>
  requires((std::is_pointer_v<F> || std::is_empty_v<F>)&&kCallable<F>) Delegate(F function)
      : Delegate(kUnowned, function) {
    if constexpr (std::is_pointer_v<F>) SetIdentity(function);
  }

  // Calls `adapter` in place of `target`, with the identity and the lifetime of `target`. This is how a bus keeps
  // handlers of different event types in one list.
  template <class F>
  static Delegate Adapt(const CallTarget& target, F adapter) {
    Delegate adapted;
    if (!target) return adapted;
    static_cast<CallTarget&>(adapted) = target;
    adapted.Store([adapter = std::move(adapter), keepsIdentityUnique = adapted.m_Callable](Args... args) mutable {
      return adapter(std::forward<Args>(args)...);
    });
    return adapted;
  }

  // An equal delegate that also falls silent when `scope` ends.
  Delegate Within(Lifetime scope) const {
    Delegate bound = *this;
    bound.m_ScopeLife = std::move(scope);
    return bound;
  }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    // The callee may overwrite this delegate or let go of its own receiver.
    const auto callable = m_Callable;
    const auto receiver = HoldReceiver();
    return m_Invoke(callable.get(), std::forward<Args>(args)...);
  }

 private:
  template <class F>
  void Store(F callable) {
    m_Callable = std::shared_ptr<void>(static_cast<void*>(new F(std::move(callable))), &Destroy<F>);
    m_Invoke = [](void* stored, [[maybe_unused]] Args... args) -> Result {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<Result>((*static_cast<F*>(stored))(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>((*static_cast<F*>(stored))());
      }
    };
  }

  template <class F>
  static void Destroy(void* stored) {
    delete static_cast<F*>(stored);
  }

  Result (*m_Invoke)(void*, Args...) = nullptr;
};

using Action = Delegate<void()>;

}  // namespace velmora
