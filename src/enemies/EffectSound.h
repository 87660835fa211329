#pragma once
#include <string_view>

namespace ember {

/// Plays a battle effect through the game's sound bank. A clip asked for again within a few frames is
/// skipped: a crowd in a damage zone is hit every physics step, and the ear needs one hit sound, not fifty.
void PlayEffectSound(std::string_view clip, float volume = 0.5f);

}  // namespace ember
