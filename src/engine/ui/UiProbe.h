#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"

namespace ember {

class Object;
class UiEvents;
class World;

/// What the test tool sees of the UI: the texts a player can read, the controls a player can press with
/// their names and places on the screen, and whether a control can be tapped now, through the same hit
/// testing that a finger meets. Nothing here draws; it works without a display.
class UiProbe {
public:
  struct Text {
    std::string path;  ///< object names from the canvas down, joined by "/"
    std::string text;  ///< as read, without markup
    platform::Rect rect;
  };
  struct Control {
    std::string name;
    std::string path;
    platform::Rect rect;  ///< the part of it on screen, within the masks around it
    bool interactable = false;
    bool reachable = false;  ///< a tap at its centre lands on it
    Object* object = nullptr;
  };
  enum class Verdict { Ok, NotFound, Hidden, Disabled, Covered };
  struct Check {
    Verdict verdict = Verdict::NotFound;
    glm::vec2 point{0, 0};  ///< where a tap would land
    std::string detail;     ///< what covers it, when covered
    Object* control = nullptr;
    explicit operator bool() const { return verdict == Verdict::Ok; }
  };

  explicit UiProbe(const World& world) : world_(world) {}

  /// Every label with text that shows on screen, from the bottom canvas up, in drawing order.
  std::vector<Text> VisibleTexts() const;
  /// The first visible text that contains `fragment`, for a script that waits for a line to appear.
  std::optional<Text> FindText(std::string_view fragment) const;
  /// Every pressable control that shows on screen.
  std::vector<Control> Controls() const;
  /// Whether the control with this name (or path ending, "Pause/Continue") can be tapped now.
  Check CanTap(std::string_view name) const;
  /// Taps it through the event system, as a finger would, when it can be tapped.
  Check Tap(UiEvents& events, std::string_view name) const;
  /// Faults of the look: touch targets smaller than the theme's minimum, more than one gold button on
  /// screen, and text that overflows its label.
  std::vector<std::string> LookFaults() const;
  static const char* VerdictName(Verdict verdict);

private:
  const World& world_;
};

}  // namespace ember
