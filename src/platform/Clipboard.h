#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ember::platform {

/// Copy and paste of text, for the input fields. The system's needs an open window; the in-memory one
/// serves tests and the playtest tool.
class Clipboard {
public:
  static std::unique_ptr<Clipboard> System();
  static std::unique_ptr<Clipboard> InMemory();

  virtual ~Clipboard() = default;
  virtual std::string Text() = 0;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace ember::platform
