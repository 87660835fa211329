/*
 * Opens an SDL window and translates SDL events into the game's own input events. Open starts the
 * video subsystem, sizes the window to the desktop and hands the native handle to the new Window,
 * whose destruction undoes both steps. Pump is the steady path: it takes the current mapping,
 * drains the SDL queue and pushes the events into Input, with pointer and wheel positions in
 * reference units. StartTextInput uses the same mapping the other way, from reference units to
 * pixels.
 */
#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/PlatformError.h"
#include "platform/internal/NativeWindow.h"

namespace ember::platform {

// Made only after the video subsystem has started, so that its destructor balances that start; the
// window goes first, while the subsystem still runs.
struct Window::Native {
  SDL_Window* window = nullptr;
  ~Native() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// The friend that Window names, so the SDL handle can be reached without SDL types in the public
// header.
struct WindowAccess {
  static SDL_Window* Of(Window& window) { return window.native_->window; }
};

SDL_Window* NativeWindow(Window& window) { return WindowAccess::Of(window); }

namespace {

// 90% of the usable desktop height, at the reference screen's 9:16, narrowed if the desktop is narrow.
glm::ivec2 FittingSize() {
  // These bounds stand when both queries fail.
  SDL_Rect desktop{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
  float height = static_cast<float>(desktop.h) * 0.9f;
  float width = height * Viewport::kReferenceSize.x / Viewport::kReferenceSize.y;
  // A desktop of 500 x 1000 gives 900 high and 506 wide, over the limit of 450, so the size
  // becomes 450 x 800.
  if (width > static_cast<float>(desktop.w) * 0.9f) {
    width = static_cast<float>(desktop.w) * 0.9f;
    height = width * Viewport::kReferenceSize.y / Viewport::kReferenceSize.x;
  }
  return {std::max(90, static_cast<int>(width)), std::max(160, static_cast<int>(height))};
}

// An icon that cannot be loaded costs a warning, not the window.
void SetIcon(SDL_Window* window, const std::filesystem::path& icon) {
  if (icon.empty()) return;
  SDL_RWops* file = SDL_RWFromFile(icon.c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
  // The loader leaves the stream open, so it is closed here whether or not the picture loaded.
  if (file) SDL_RWclose(file);
  if (!surface) {
    Log::Warning("cannot load the window icon {}: {}", icon.string(), IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

// Keys not listed give nothing, and Pump drops them; control matters for v alone, so a plain v can
// reach the game just as text.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
  bool control = (key.mod & KMOD_CTRL) != 0;
  switch (key.sym) {
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_v:
      if (control) return Key::Paste;
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw PlatformError(fmt::format("no display to open a window on ({})", SDL_GetError()));
  }
  // From here a throw also shuts the video subsystem down, through Native's destructor.
  auto native = std::make_unique<Native>();
  glm::ivec2 size = FittingSize();
  native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_RESIZABLE);
  if (!native->window) throw PlatformError(fmt::format("cannot open a window ({})", SDL_GetError()));
  SDL_SetWindowMinimumSize(native->window, 180, 320);
  SetIcon(native->window, options.icon);
  // Text input only while a field has the focus, so that the keys steer the team otherwise.
  SDL_StopTextInput();
  // The constructor is private, out of make_unique's reach.
  return std::unique_ptr<Window>(new Window(std::move(native)));
}

glm::vec2 Window::Size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(native_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::StartTextInput(const Rect& area) {
  Viewport view = View();
  glm::vec2 at = view.ToPixels(area.Position());
  SDL_Rect pixels{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(area.width * view.scale),
                  static_cast<int>(area.height * view.scale)};
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

void Window::StopTextInput() { SDL_StopTextInput(); }

void Window::Pump(Input& input) {
  // Taken once per call, so a resize among these events takes effect in the next call.
  Viewport view = View();
  glm::vec2 size = Size();
  auto mouse = [&](int x, int y) { return view.ToReference({static_cast<float>(x), static_cast<float>(y)}); };
  // Touch positions run from 0 to 1 across the window: 0.5 in a window 540 x 960 is pixel 270, and
  // at scale 0.5 that is 540 units.
  auto finger = [&](const SDL_TouchFingerEvent& touch) { return view.ToReference(glm::vec2{touch.x, touch.y} * size); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: input.Push(QuitEvent{}); break;
      case SDL_WINDOWEVENT:
        // Held keys are let go, since their key-up may go to another window.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseKeys();
        break;
      // SDL also reports touches as mouse events; those are taken from the finger events instead.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        input.Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                                0, mouse(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Push(PointerEvent{PointerEvent::Phase::Move, 0, mouse(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.Push(WheelEvent{event.wheel.preciseY, mouse(x, y)});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        auto phase = event.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                     : event.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                  : PointerEvent::Phase::Move;
        // Fingers count from 1, the mouse being 0.
        input.Push(PointerEvent{phase, static_cast<std::int64_t>(event.tfinger.fingerId) + 1, finger(event.tfinger)});
        break;
      }
      case SDL_TEXTINPUT: input.Push(TextEvent{event.text.text}); break;
      case SDL_TEXTEDITING: input.Push(CompositionEvent{event.edit.text, event.edit.start}); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (auto key = KeyOf(event.key.keysym)) {
          // Repeats are passed on too, flagged, so that the receiver can tell them apart.
          input.Push(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
        }
        break;
      default: break;
    }
  }
}

}  // namespace ember::platform
