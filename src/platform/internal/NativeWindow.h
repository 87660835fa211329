#pragma once

// Only the platform's own sources include this: it brings SDL.

struct SDL_Window;

namespace ember::platform {

class Window;

/// The SDL window behind a Window, for the renderer.
SDL_Window* NativeWindow(Window& window);

}  // namespace ember::platform
