#pragma once

namespace ember::lobby_tutorial {

/// The step the scene's tutorial stands at, 0 without one.
int Progress();
/// Asks the scene's tutorial to advance, when the scene has one.
void Call();

}  // namespace ember::lobby_tutorial
