#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Rect.h"
#include "platform/Viewport.h"

namespace ember::platform {

/// The game's resizable portrait window, sized to fit the desktop. It turns the system's events into
/// the game's input, in reference units.
class Window {
public:
  struct Options {
    std::string title = "Emberguard";
    std::filesystem::path icon;  ///< an SVG; none when empty
  };

  /// Throws PlatformError with a one-line reason when there is no display.
  static std::unique_ptr<Window> Open(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Moves all waiting system events into `input`.
  void Pump(Input& input);

  /// The window's drawable size in pixels, and its mapping of the reference screen.
  glm::vec2 Size() const;
  Viewport View() const { return Viewport::Fit(Size()); }

  /// Asks the system for text input (showing an input method's candidates near `area`), or stops it.
  void StartTextInput(const Rect& area);
  void StopTextInput();

  struct Native;

private:
  explicit Window(std::unique_ptr<Native> native);
  friend struct WindowAccess;
  std::unique_ptr<Native> native_;
};

}  // namespace ember::platform
