#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiProbe.h"

namespace ember {
class Object;
class World;
}  // namespace ember

namespace ember::playtest {

/// What a script can see and press: the UI's own probe, plus finding a control by the text on it and
/// telling scenes and objects by name.
class Probe {
public:
  explicit Probe(World& world) : world_(world), ui_(world) {}

  struct Control {
    Object* object = nullptr;
    std::string name;
    std::string path;
    glm::vec2 center{0, 0};  // reference units
    bool interactable = false;
  };

  /// Texts on visible labels, top to bottom.
  std::vector<std::string> Texts() const;
  /// Controls on screen, top to bottom.
  std::vector<Control> Controls() const;
  /// A control by its object's name, or by a text shown on it (quoted in scripts).
  bool FindControl(const std::string& what, bool byText, Control& found) const;
  bool ShowsText(const std::string& text) const { return ui_.FindText(text).has_value(); }
  /// Whether a visible label under an object of that name or path end reads exactly the text: the gold counter
  /// reads "0", not merely something with a 0 in it.
  bool Reads(const std::string& under, const std::string& text) const;
  /// A visible object by name or by its path under a visible control ("Formation_2/Checker"), or the active
  /// scene by name.
  bool ShowsObjectOrScene(const std::string& name) const;
  /// Why a tap at the control's centre would not press it, or the empty text when it would.
  std::string WhyNotPressable(const Control& control) const;

private:
  World& world_;
  UiProbe ui_;
};

}  // namespace ember::playtest
