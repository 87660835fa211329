#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ember::fuzz {

/// Takes a fuzz input apart: leading bytes pick from fixed lists, the rest is the text under test. An input
/// that runs out gives the first choice and empty text, so every input is a valid case.
class FuzzInput {
public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  template <class T, std::size_t N>
  const T& Pick(const T (&choices)[N]) {
    return choices[Byte() % N];
  }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  /// Text up to the next newline, which is consumed.
  std::string_view Line() {
    const std::size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return line;
  }
  bool Done() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }

private:
  std::string_view rest_;
};

/// The source tree, for the assets the targets read.
inline std::string SourceFolder() { return EMBER_SOURCE_DIR; }

}  // namespace ember::fuzz
