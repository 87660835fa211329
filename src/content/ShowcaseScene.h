#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// A small scene that shows the engine at work: a hero walking on the meadow, text in both languages and
/// a button that answers a click.
void BuildShowcaseScene(World& world);

}  // namespace ember::content
