#pragma once

namespace ember {
class Object;
class World;
}  // namespace ember

namespace ember::content {

/// The logo scene: the studio's mark on ink, for the half second before the title.
void BuildLogoScene(World& world);
/// The title scene: the night over the hills, the game's logo, the loading bar of the login chain with its
/// lines, the version, and the language pop-up; and, on the first visit, the root with its pop-ups.
void BuildTitleScene(World& world);
/// The root's pop-ups, placed under `root` (a canvas over every scene): the fatal error, the spinner, the
/// update, the maintenance and the alert, each laid out with its components' labels filled in.
void BuildRootPopups(Object& root);

}  // namespace ember::content
