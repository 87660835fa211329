/*
 * Limits each clip by remembering, in a table shared by all callers, the frame in which it last
 * played.
 */
#include "enemies/EffectSound.h"

#include <string>
#include <unordered_map>

#include "engine/audio/SoundBank.h"
#include "engine/scene/World.h"

namespace ember {

void PlayEffectSound(std::string_view clip, float volume) {
  SoundBank* bank = SoundBank::Current();
  if (!bank || clip.empty() || !World::Exists()) return;
  static std::unordered_map<std::string, uint64_t> lastFrame;
  constexpr uint64_t kGapFrames = 4;
  const uint64_t frame = World::Current().GetTime().frame;
  auto [entry, added] = lastFrame.try_emplace(std::string(clip), frame);
  // After a play in frame 100, requests in 101 to 103 are skipped without moving the stored frame;
  // 104 plays.
  if (!added && frame >= entry->second && frame - entry->second < kGapFrames) return;
  entry->second = frame;
  bank->PlayEffect(clip, volume);
}

}  // namespace ember
