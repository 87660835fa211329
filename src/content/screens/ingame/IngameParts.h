#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/ingame/IngameHost.h"
#include "ui/ingame/IngameText.h"

namespace ember {

class Object;
struct AcquiredStrip;

/// Pieces that several battle screens are made of.
namespace ingame_parts {

inline std::string Words(const IngameHost& host, IngameText row) { return host.Text(int(row)); }

/// A label of the kit's type at a place of its parent, outlined in ink.
Label& Words(Object& parent, std::string name, std::string text, float size, glm::vec2 anchor, glm::vec2 boxSize,
             glm::vec2 offset = {0, 0});
/// Marks a button that plays a rewarded ad: the video icon before its words.
void AdMark(Button& button);
/// A labelled strip of six wells for the weapons or items taken, each with a level badge; the caption is
/// written in `ink`, to stand on paper or on the shade.
void Strip(Object& parent, std::string name, std::string caption, platform::Color ink, AcquiredStrip& strip);

}  // namespace ingame_parts
}  // namespace ember
