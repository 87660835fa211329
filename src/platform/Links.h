#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

/// Opens web, store and mail addresses in the desktop's own programs. The opener is started directly,
/// never through a shell, and only with an address that passes IsAllowed.
class Links {
public:
  explicit Links(std::string opener = "xdg-open");
  ~Links();
  Links(const Links&) = delete;
  Links& operator=(const Links&) = delete;

  /// An http, https or mailto address with no spaces or control characters in it.
  static bool IsAllowed(std::string_view url);
  /// Percent-encodes text for a part of an address (a mail's subject or body).
  static std::string Escape(std::string_view text);

  /// False when the address is refused or the opener cannot be started.
  bool Open(std::string_view url);

private:
  void Reap();

  std::string opener_;
  std::vector<int> children_;
};

}  // namespace ember::platform
