#pragma once

namespace ember {
namespace platform {
class Typeface;
}

/// The typeface that labels measure with: the drawing device's (Services::graphics), so that labels
/// measure what is drawn, also when nothing is shown. Without one, in tests and tools, the game's own
/// font is opened on first use.
class UiFont {
public:
  static platform::Typeface& Get();
};

}  // namespace ember
