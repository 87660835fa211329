#pragma once

#include <string>

namespace artgen {

/// Renders every SVG listed in `artFolder`/manifest.json through SDL2_image, one sheet per folder plus
/// one of all actors, each image at 128 px and 48 px and as a 48 px silhouette, so that shapes can be
/// judged side by side. Returns false if any image fails to load or is empty.
bool DrawContactSheets(const std::string& artFolder, const std::string& outFolder);

/// Renders one SVG at `width` x `height` to a PNG, to look at one image closely.
bool RenderOne(const std::string& svg, const std::string& png, int width, int height);

}  // namespace artgen
