#pragma once

#include <string>

namespace ember {

/// A picture is named, not held: the drawing side finds it in the atlas by this name. Empty means none.
using SpriteName = std::string;

}  // namespace ember
