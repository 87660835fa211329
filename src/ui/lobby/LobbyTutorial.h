#pragma once

namespace ember::lobby_tutorial {

/// The stored tutorial step ("curTutoProgress"), 0 without a store.
int Progress();
/// Asks the scene's tutorial to advance, when the scene has one.
void Call();

}  // namespace ember::lobby_tutorial
