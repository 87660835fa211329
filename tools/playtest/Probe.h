#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace ember {
class Object;
class World;
}  // namespace ember

namespace ember::playtest {

/// What a player could see and press right now, read off the UI tree the way the screen shows it.
class Probe {
public:
  explicit Probe(World& world) : world_(world) {}

  struct Control {
    Object* object = nullptr;
    std::string name;
    glm::vec2 center{0, 0};  // reference units
    bool interactable = false;
  };

  /// Texts on visible labels, top to bottom.
  std::vector<std::string> Texts() const;
  /// Controls that a tap could reach, top to bottom.
  std::vector<Control> Controls() const;
  /// A control by its object's name, or by a text shown on it (quoted in scripts).
  bool FindControl(const std::string& what, bool byText, Control& found) const;
  bool ShowsText(const std::string& text) const;
  /// A visible object by name, or a loaded scene by name.
  bool ShowsObjectOrScene(const std::string& name) const;
  /// Why a tap at the control's centre would not press it, or the empty text when it would.
  std::string WhyNotPressable(const Control& control) const;

private:
  World& world_;
};

}  // namespace ember::playtest
