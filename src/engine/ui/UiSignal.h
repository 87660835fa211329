#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/util/Errors.h"

namespace ember {

/// A list of callbacks that a control calls in order: a button's clicks, a slider's changes. Each
/// callback holds a Ref to its receiver (see Bind), so a copied screen calls its own copy, and a throw
/// ends only that callback.
template <class... Args>
class UiSignal {
public:
  using Callback = std::function<void(Args...)>;

  void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void Clear() { callbacks_.clear(); }
  bool Empty() const { return callbacks_.empty(); }
  size_t Count() const { return callbacks_.size(); }

  void Invoke(Args... args) const {
    // A copy: a callback may add or clear callbacks of this very list.
    auto callbacks = callbacks_;
    for (auto& callback : callbacks) {
      try {
        callback(args...);
      } catch (const std::exception& error) {
        Errors::Report(std::string("ui callback: ") + error.what());
      } catch (...) {
        Errors::Report("ui callback: unknown exception");
      }
    }
  }

private:
  std::vector<Callback> callbacks_;
};

/// A callback that calls a method of a component through a Ref. Once the component is gone the call
/// throws and is reported like any use of an empty Ref, rather than passing in silence.
template <class T, class... Args>
std::function<void(Args...)> Bind(T& receiver, void (T::*method)(Args...)) {
  return [target = Ref<T>(receiver), method](Args... args) { ((*target).*method)(args...); };
}

}  // namespace ember
