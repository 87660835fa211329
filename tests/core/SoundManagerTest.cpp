/*
 * Runs the sound manager on a virtual clock, so that clips end when a test moves the time on. A
 * clip's end takes two steps: the clock is advanced and the audio updated, and for music and
 * narration a world tick then lets the manager start what follows.
 */
#include "core/SoundManager.h"

#include "engine/audio/SoundBank.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace ember {
namespace {

/// A sound manager on a device-less audio back end and the shipped sounds, closed again afterwards.
struct SoundManagerTest : testing::Test {
  platform::VirtualClock clock;
  std::unique_ptr<platform::Audio> audio = platform::Audio::Open(clock);
  SoundBank bank{*audio, platform::Files::FindAssets() / "audio"};
  World world;
  SoundManager& sound = SoundManager::Instance();
  ~SoundManagerTest() override { SoundManager::ForceClose(); }
};

TEST_F(SoundManagerTest, PoolsEffectsAndPlaysOneBattleTrackAfterAnother) {
  world.Tick();
  sound.PlayEffectSound("hit");
  sound.PlayEffectSound("hit");
  EXPECT_EQ(sound.effectPool.size(), 2u);  // both play at once
  clock.Advance(1);
  audio->Update();
  sound.PlayEffectSound("hit");
  EXPECT_EQ(sound.effectPool.size(), 2u);  // a finished source is taken again

  sound.MuteEffect();
  // Muting reaches sources already in the pool as well as sounds started afterwards.
  EXPECT_TRUE(sound.effectPool[0]->muted);
  sound.PlayEffectSound("coin");
  EXPECT_TRUE(sound.GetAudio().muted);

  sound.PlayGameBGM();
  EXPECT_TRUE(sound.bgmSound->IsPlaying());
  EXPECT_FALSE(sound.bgmSound->loop);
  // The track has to be over for the audio before the tick, or the manager would find it still
  // playing.
  clock.Advance(audio->Duration(bank.Track("music_battle")) + 1);
  audio->Update();
  world.Tick();
  EXPECT_TRUE(sound.bgmSound->IsPlaying());  // the next track follows
  sound.PlayMainBGM();
  EXPECT_TRUE(sound.bgmSound->loop);
  EXPECT_FALSE(sound.isNowGame);
}

TEST_F(SoundManagerTest, CrossFadesTheMusicAndPlaysNarrationsOneAfterAnother) {
  world.Tick();
  sound.PlayMainBGM();
  sound.timeToSwitch = 0.5f;
  sound.PlayBgmSwitchMusic("music_battle", false);
  // 15 frames are 0.25 of the 0.5 seconds, so the old track is at half volume. After 31 frames the
  // switch is done and the new one is at full volume.
  for (int frame = 0; frame < 15; ++frame) world.Tick();
  EXPECT_NEAR(sound.GetVolumeBGM(), 0.5f, 0.02f);
  EXPECT_EQ(sound.bgmSound->clip, "music_lobby");
  for (int frame = 0; frame < 16; ++frame) world.Tick();
  EXPECT_EQ(sound.bgmSound->clip, "music_battle");
  EXPECT_FLOAT_EQ(sound.GetVolumeBGM(), 1);

  sound.narration = {"story_voice", "story_king_voice"};
  sound.PlaySpecialNarrationSoundList2("story_voice", "story_king_voice");
  EXPECT_EQ(sound.narrationSound->clip, "story_voice");
  clock.Advance(audio->Duration(bank.Effect("story_voice")) + 0.01);
  audio->Update();
  world.Tick();
  EXPECT_EQ(sound.narrationSound->clip, "story_king_voice");
  EXPECT_TRUE(sound.narrationSound->IsPlaying());
  // A name outside the list plays nothing, but still stops the narration that is running.
  sound.PlayNarration("unknown");
  EXPECT_FALSE(sound.narrationSound->IsPlaying());
}

}  // namespace
}  // namespace ember
