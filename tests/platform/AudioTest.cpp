#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "SilentWav.h"
#include "TempFolder.h"
#include "platform/Clock.h"

namespace ember::platform {
namespace {

// Sound runs on SDL's silent driver here, and on a driver that does not exist: no device is silence.
class AudioWithoutDevice : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    WriteSilentWav(folder / "hit.wav", 0.5);
    audio = Audio::Open(clock);
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  TempFolder folder;
  VirtualClock clock;
  std::unique_ptr<Audio> audio;
};

TEST_P(AudioWithoutDevice, IsPlayingFollowsTheClipsLengthEvenWhenMuted) {
  EXPECT_FALSE(audio->HasDevice());
  Sound hit = audio->LoadSound(folder / "hit.wav");
  ASSERT_TRUE(hit);
  EXPECT_NEAR(audio->Duration(hit), 0.5, 0.01);

  // More at once than the mixer starts with channels for.
  std::vector<Voice> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(audio->Play(hit));
  EXPECT_TRUE(std::all_of(crowd.begin(), crowd.end(), [&](Voice v) { return audio->IsPlaying(v); }));
  Voice loud = audio->Play(hit);
  Voice muted = audio->Play(hit, {.muted = true});
  Voice looping = audio->Play(hit, {.loop = true});
  clock.Advance(0.45);
  audio->Update();
  EXPECT_TRUE(audio->IsPlaying(loud));
  EXPECT_TRUE(audio->IsPlaying(muted));
  clock.Advance(0.1);
  audio->Update();
  EXPECT_FALSE(audio->IsPlaying(loud));
  EXPECT_FALSE(audio->IsPlaying(muted));
  EXPECT_TRUE(audio->IsPlaying(looping));
  audio->Stop(looping);
  EXPECT_FALSE(audio->IsPlaying(looping));

  // A finished voice's slot is reused; the old handle does not come back to life.
  Voice next = audio->Play(hit);
  EXPECT_TRUE(audio->IsPlaying(next));
  EXPECT_FALSE(audio->IsPlaying(loud));
}

TEST_P(AudioWithoutDevice, MusicEndsWithItsTrackUnlessItLoops) {
  Music track = audio->LoadMusic(folder / "hit.wav");
  ASSERT_TRUE(track);
  audio->PlayMusic(track);
  clock.Advance(0.4);
  EXPECT_TRUE(audio->IsMusicPlaying());
  clock.Advance(0.2);
  EXPECT_FALSE(audio->IsMusicPlaying());
  audio->PlayMusic(track, {.muted = true, .loop = true});
  clock.Advance(10);
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioWithoutDevice, testing::Values("dummy", "no-such-driver"));

}  // namespace
}  // namespace ember::platform
