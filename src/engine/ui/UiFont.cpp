/*
 * Chooses the typeface anew on each call: the graphics service's if there is one, else a static
 * one made once.
 */
#include "engine/ui/UiFont.h"

#include <memory>

#include "engine/Services.h"
#include "platform/Graphics.h"
#include "platform/Typeface.h"

namespace ember {

platform::Typeface& UiFont::Get() {
  if (platform::Graphics* graphics = Services::Get().graphics) return graphics->Fonts();
  static std::unique_ptr<platform::Typeface> own = std::make_unique<platform::Typeface>();
  return *own;
}

}  // namespace ember
