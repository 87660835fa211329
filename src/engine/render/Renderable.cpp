#include "engine/render/Renderable.h"

namespace ember {

float Renderable::SortY() const { return Position().y + sortOffset; }

}  // namespace ember
