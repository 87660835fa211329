/*
 * Calls operations by name on an object's components. Each name maps to entries, one per
 * registered type, that try a cast and report whether it fitted.
 */
#include "engine/animation/Operations.h"

#include "engine/scene/Object.h"
#include "engine/util/Errors.h"

namespace ember {

std::map<std::string, std::vector<Operations::Entry>, std::less<>>& Operations::Table() {
  // Built at first use, so registration works even during static initialisation.
  static std::map<std::string, std::vector<Entry>, std::less<>> table;
  return table;
}

bool Operations::Exists(std::string_view name) { return Table().find(name) != Table().end(); }

int Operations::Call(Object& object, std::string_view name) {
  auto found = Table().find(name);
  if (found == Table().end()) return 0;
  int called = 0;
  // By index: an operation may add components to its own object.
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.IsPendingDestroy()) continue;
    for (const Entry& entry : found->second) {
      try {
        if (entry.call(component)) {
          ++called;
          // One call per component: if entries for both a type and its base fit, the one
          // registered first wins.
          break;
        }
      } catch (const std::exception& error) {
        Errors::Report(std::string("operation ") + std::string(name) + " on " + object.Name() + ": " + error.what());
        break;
      }
    }
  }
  return called;
}

}  // namespace ember
