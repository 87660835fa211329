#include "core/SoundManager.h"

#include "engine/audio/SoundBank.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace ember {
namespace {

TEST(SoundManager, PoolsEffectsAndPlaysOneBattleTrackAfterAnother) {
  platform::VirtualClock clock;
  std::unique_ptr<platform::Audio> audio = platform::Audio::Open(clock);
  SoundBank bank(*audio, platform::Files::FindAssets() / "audio");
  World world;
  SoundManager& sound = SoundManager::Instance();
  world.Tick();
  sound.PlayEffectSound("hit");
  sound.PlayEffectSound("hit");
  EXPECT_EQ(sound.effectPool.size(), 2u);  // both play at once
  clock.Advance(1);
  audio->Update();
  sound.PlayEffectSound("hit");
  EXPECT_EQ(sound.effectPool.size(), 2u);  // a finished source is taken again

  sound.MuteEffect();
  EXPECT_TRUE(sound.effectPool[0]->muted);
  sound.PlayEffectSound("coin");
  EXPECT_TRUE(sound.GetAudio().muted);

  sound.PlayGameBGM();
  EXPECT_TRUE(sound.bgmSound->IsPlaying());
  EXPECT_FALSE(sound.bgmSound->loop);
  clock.Advance(audio->Duration(bank.Track("music_battle")) + 1);
  audio->Update();
  world.Tick();
  EXPECT_TRUE(sound.bgmSound->IsPlaying());  // the next track follows
  sound.PlayMainBGM();
  EXPECT_TRUE(sound.bgmSound->loop);
  EXPECT_FALSE(sound.isNowGame);
  SoundManager::ForceClose();
}

}  // namespace
}  // namespace ember
