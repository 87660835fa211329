#include "engine/ui/UiFont.h"

#include <memory>

#include "platform/Typeface.h"

namespace ember {
namespace {
platform::Typeface* chosen = nullptr;
}  // namespace

platform::Typeface& UiFont::Get() {
  if (chosen) return *chosen;
  static std::unique_ptr<platform::Typeface> own = std::make_unique<platform::Typeface>();
  return *own;
}

void UiFont::Use(platform::Typeface* typeface) { chosen = typeface; }

}  // namespace ember
