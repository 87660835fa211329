#pragma once
#include <string_view>

namespace ember {

/// The version text the server's version check compares with.
inline constexpr std::string_view kVersion = "1.0.0";

}  // namespace ember
