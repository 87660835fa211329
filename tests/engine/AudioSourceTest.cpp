/*
 * Plays silent sound files through the real mixer, timed by game frames instead of the sound
 * device, and checks when a source counts as playing. The fixture writes the files, then opens the
 * mixer and the bank on them; Frames ticks the world and updates the mixer after it. The last test
 * runs without a bank.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FrameClock.h"
#include "engine/audio/SoundBank.h"
#include "engine/scene/World.h"
#include "platform/SilentWav.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {

// A folder of two clips, on SDL's silent driver; made before the mixer and the bank.
struct SoundFolder : platform::TempFolder {
  SoundFolder() {
    // Has to be set before the mixer opens, which is when the driver is chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::WriteSilentWav(*this / "effects/hit.wav", 0.5);
    platform::WriteSilentWav(*this / "music/lobby.wav", 1);
    std::ofstream(*this / "manifest.json")
        << R"({"version": 1, "sounds": {"music_lobby": {"file": "music/lobby.wav", "loop": true}}})";
  }
  ~SoundFolder() { unsetenv("SDL_AUDIODRIVER"); }
};

// Sound timed by the game's frames.
class AudioSourceTest : public testing::Test {
protected:
  // The world ticks first, so the mixer's update sees the new frame's time.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Tick();
      mixer->Update();
    }
  }
  AudioSource& Source(std::string clip) {
    auto& source = world.Create("Source").Add<AudioSource>();
    source.clip = std::move(clip);
    return source;
  }
  // The order matters: the folder sets the driver and writes the files, the clock needs the world,
  // and the bank needs the mixer. Destruction runs in reverse.
  SoundFolder folder;
  World world;
  FrameClock clock{world};
  std::unique_ptr<platform::Audio> mixer = platform::Audio::Open(clock);
  SoundBank bank{*mixer, folder.Path()};
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAlsoWhenMutedOrCopied) {
  // The manifest does not list this file, so the bank finds it by name, with or without its
  // folder.
  EXPECT_TRUE(bank.Has("hit"));
  EXPECT_TRUE(bank.Has("effects/hit"));
  AudioSource& loud = Source("hit");
  AudioSource& quiet = Source("effects/hit");
  quiet.muted = true;
  AudioSource& looping = Source("hit");
  looping.loop = true;
  for (AudioSource* source : {&loud, &quiet, &looping}) source->Play();
  AudioSource& copy = *world.Instantiate(loud.Owner()).Get<AudioSource>();
  EXPECT_FALSE(copy.IsPlaying()) << "a copy of a playing source is a free source";
  // 27 frames are 0.45 s of a 0.5 s clip; the six that follow make 0.55 s. The muted source must
  // keep the same time.
  Frames(27);
  EXPECT_TRUE(loud.IsPlaying());
  EXPECT_TRUE(quiet.IsPlaying());
  Frames(6);
  EXPECT_FALSE(loud.IsPlaying());
  EXPECT_FALSE(quiet.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.Owner().SetActive(false);
  EXPECT_FALSE(looping.IsPlaying()) << "switching a source off stops it";
}

TEST_F(AudioSourceTest, TheMusicBelongsToTheSourceThatStartedItLast) {
  AudioSource& lobby = Source("music_lobby");
  lobby.music = true;
  AudioSource& battle = Source("hit");
  battle.music = true;
  lobby.Play();
  Frames(30);
  EXPECT_TRUE(lobby.IsPlaying());
  battle.Play();
  EXPECT_FALSE(lobby.IsPlaying());
  EXPECT_TRUE(battle.IsPlaying());
  lobby.Stop();
  EXPECT_TRUE(battle.IsPlaying()) << "stopping a source that lost the music leaves it alone";
  // Just over 0.5 s, the length of the battle clip.
  Frames(31);
  EXPECT_FALSE(battle.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsSilentNotFatal) {
  AudioSource& source = Source("no_such_sound");
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(bank.PlayEffect("no_such_sound"));
  // A missing sound must not be reported as an error either.
  EXPECT_EQ(Errors::Count(), 0);
}

TEST(AudioSourceAlone, StaysSilentWithoutABank) {
  World world;
  // A bank left over from another test would make this one meaningless, so it stops here.
  ASSERT_EQ(SoundBank::Current(), nullptr);
  auto& source = world.Create("Source").Add<AudioSource>();
  source.clip = "hit";
  source.Play();
  source.SetMuted(true);
  EXPECT_FALSE(source.IsPlaying());
  source.Stop();
}

}  // namespace
}  // namespace ember
