#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "platform/Clock.h"

namespace ember::platform {
namespace {

// A silent mono 16-bit WAV of the given length.
void WriteWav(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

// Sound runs on SDL's silent driver here, and on a driver that does not exist: no device is silence.
class AudioWithoutDevice : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    WriteWav(folder / "hit.wav", 0.5);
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
