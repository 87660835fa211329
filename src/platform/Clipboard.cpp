/*
 * Gives the input fields one clipboard interface over either SDL's clipboard or a plain string.
 */
#include "platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace ember::platform {
namespace {

class SystemClipboard final : public Clipboard {
public:
  std::string Text() override {
    char* text = SDL_GetClipboardText();
    // SDL hands over the buffer, so copy it before freeing; a null must not reach std::string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
  }
  // The copy adds the terminating zero that a string_view need not have.
  void SetText(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
};

class MemoryClipboard final : public Clipboard {
public:
  std::string Text() override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }

private:
  std::string text_;
};

}  // namespace

std::unique_ptr<Clipboard> Clipboard::System() { return std::make_unique<SystemClipboard>(); }
std::unique_ptr<Clipboard> Clipboard::InMemory() { return std::make_unique<MemoryClipboard>(); }

}  // namespace ember::platform
