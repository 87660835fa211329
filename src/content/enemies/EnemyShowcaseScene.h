#pragma once

namespace ember {
class World;
}

namespace ember::content {

/// A scene to judge the enemies and first weapons by eye: stage 1's walkers closing in on one hero in rings
/// and lines, a flock of dragons, the middle boss, and the hero's basic shot, rocket volley and rocket
/// launcher at work, with damage numbers and the safe zone. No battle flow: it only shows them.
void BuildEnemyShowcaseScene(World& world);

}  // namespace ember::content
