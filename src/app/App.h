#pragma once
#include <memory>

#include "app/AppOptions.h"

namespace ember {

namespace platform {
class Clock;
class Graphics;
class Input;
struct FramePixels;
class Window;
}  // namespace platform
class World;

/// What the running game holds alive, to show that nothing piles up from one battle to the next.
struct LiveCounts {
  size_t objects = 0;       // objects and components
  size_t callbacks = 0;     // components in the frame's call lists
  size_t routines = 0;      // routines not yet ended
  size_t delayedCalls = 0;  // delayed and repeating calls still waiting
  int bodies = 0;           // physics bodies
  size_t requests = 0;      // server requests in flight
  int voices = 0;           // effects heard now
  size_t clips = 0;         // sound clips read
  size_t pictures = 0;      // pictures rasterised for the screenshot canvas
  bool operator==(const LiveCounts&) const = default;
};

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
  platform::FramePixels Screenshot();

  World& GetWorld();
  LiveCounts CountLive();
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
