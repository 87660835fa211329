/*
 * Hands the pass's world and art to Canvas::DrawAll each time it draws.
 */
#include "engine/ui/UiScreenPass.h"

#include "engine/ui/Canvas.h"

namespace ember {

void UiScreenPass::DrawScreen(platform::Graphics& graphics) { Canvas::DrawAll(world_, graphics, &art_); }

}  // namespace ember
