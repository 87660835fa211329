#pragma once
#include <memory>

#include "app/AppOptions.h"

namespace ember {

namespace platform {
class Clock;
class Graphics;
class Input;
struct Image;
class Window;
}  // namespace platform
class World;

/// The whole game wired together: the outside world, the local server when no other is given, the
/// engine's modules, the content and the scenes. A window runs it in real time; the test tool runs it
/// frame by frame on a virtual clock.
class App {
public:
  /// `wallClock` serves dates and cool-downs; it must outlive the app.
  App(const AppOptions& options, const platform::Clock& wallClock);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Opens the window and plays until the player quits. Returns the process's exit code.
  int RunWindowed();
  /// This frame's input: the window fills it, or the test tool.
  platform::Input& Input();
  /// One frame of 1/60 s with the input gathered for it.
  void Frame();
  /// The current frame drawn offscreen at half the reference size.
  platform::Image Screenshot();

  World& GetWorld();
  /// An offscreen canvas of the reference size: measures text without a window, and takes screenshots.
  platform::Graphics& Offscreen();
  /// Saves preferences and says goodbye to every component; safe to call more than once.
  void Shutdown();

  struct Parts;

private:
  /// The window takes text only while a field is being typed into; otherwise the letter keys steer.
  void FollowTextInput(platform::Window& window);

  std::unique_ptr<Parts> parts_;
};

}  // namespace ember
