#pragma once

namespace ember {
namespace platform {
class Typeface;
}

/// The typeface that labels measure with. The app points it at the drawing device's, so that labels
/// measure what is drawn; until then (in tests and tools) the game's font is opened on first use.
class UiFont {
public:
  static platform::Typeface& Get();
  static void Use(platform::Typeface* typeface);
};

}  // namespace ember
