/*
 * Checks decoding, playback, device channels and the spectrum of sounds. Small WAV files are
 * written out byte by byte, while the other tests play generated tones on one source that the
 * fixture creates. Playback is followed by stepping the clock, and it works the same way when no
 * device has been opened.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/shell.h"
#include "support/sounds.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using test::Tone;
using testing::ElementsAre;

class AudioTest : public test::EngineTest {
 protected:
  AudioSource& source = Node::Create().Add<AudioSource>();
};

TEST_F(AudioTest, DecodesAWavFileAndRefusesAnythingElse) {
  // Two frames of 8-bit stereo at 8000 Hz.
  const std::string wav =
      "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x40\x1F\0\0\x80\x3E\0\0\x02\0\x08\0data\x04\0\0\0\x80\x00\x80\xC0"s;
  const AudioClipPtr clip = AudioClip::Decode({wav}, Resources::Source());
  EXPECT_EQ(clip->SampleRate(), 8000);
  EXPECT_EQ(clip->FrameCount(), 2);
  // In 8-bit WAV files 128 is silence, so the last byte, C0 or 192, becomes (192 - 128) * 256 =
  // 16384.
  EXPECT_NEAR(clip->Samples()[3], 16384, 200);

  // Three frames of 16-bit mono at 32000 Hz, after a chunk of odd length that is padded.
  const std::string plain =
      "RIFF\x36\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x00\x7D\0\0\x00\xFA\0\0\x02\0\x10\0"
      "LIST\x03\0\0\0abc\0data\x06\0\0\0\x01\x00\xFF\xFF\x00\x80"s;
  const AudioClipPtr mono = AudioClip::Decode({plain}, Resources::Source());
  EXPECT_EQ(mono->SampleRate(), 32000);
  EXPECT_EQ(mono->Channels(), 1);
  // Samples are little-endian and signed: FF FF is -1 and 00 80 is the lowest value, -32768.
  EXPECT_THAT(mono->Samples(), ElementsAre(1, -1, -32768));

  // The cuts end inside the fmt chunk, right after the header of the LIST chunk, and inside the
  // header of the data chunk.
  for (const std::string& broken :
       {""s, "no sound at all"s, wav.substr(0, 30), plain.substr(0, 44), plain.substr(0, 54)}) {
    EXPECT_ANY_THROW(AudioClip::Decode({broken}, Resources::Source()));
  }
}

TEST_F(AudioTest, SoundsOverlapAndEndInRealTimeWithoutADevice) {
  // Game time stands still, but sounds must go on and end in real time.
  Time::SetScale(0);
  source.clip = Tone("music", 440, 0.5);
  source.loop = true;
  source.Play();
  source.PlayOneShot(Tone("long", 440, 2));
  source.PlayOneShot(Tone("short", 440, 0.5));
  source.PlayOneShot(nullptr);
  // A second Play restarts the source's own clip instead of adding another, which puts it last in
  // the list. The one-shots keep running beside it, and the null clip adds nothing.
  source.Play();
  EXPECT_THAT(source.PlayingNames(), ElementsAre("long", "short", "music"));
  EXPECT_FALSE(Instantiate(source, nullptr).IsPlaying());
  StepSeconds(1);
  EXPECT_THAT(source.PlayingNames(), ElementsAre("long", "music"));
  source.GetNode().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceGetsAChannelForEachSoundAndGetsItBack) {
  // The variable has to be set before Open, as SDL chooses its driver when audio is initialised. A
  // failed attempt must not prevent a later one.
  setenv("SDL_AUDIODRIVER", "no such driver", /*replace=*/1);
  EXPECT_FALSE(AudioDevice::Instance().Open());
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  ASSERT_TRUE(AudioDevice::Instance().Open());

  source.clip = Tone("music", 440, 0.1);
  source.loop = true;
  // A hundred restarts must reuse one channel. The copy takes the second, and destroying the
  // source frees the first.
  for (int i = 0; i < 100; ++i) source.Play();
  Instantiate(source, nullptr).Play();
  EXPECT_EQ(AudioDevice::Instance().BusyChannelCount(), 2);
  source.GetNode().DestroyNow();
  EXPECT_EQ(AudioDevice::Instance().BusyChannelCount(), 1);
}

// The frequency is a whole multiple of the bin width and falls in the middle of bin 40. Window 0
// then leaves bin 41 empty, while the others spread the tone into it; from bin 46 on, none may
// show more than 0.01.
TEST_F(AudioTest, TheSpectrumShowsAToneInItsBinUnderEveryWindow) {
  constexpr int Bin = 40;
  std::vector<float> bins(1024);
  source.clip = Tone("tone", Bin * test::ToneSampleRate / 1024.0, 1);
  source.Play();
  StepSeconds(0.5F);
  for (int window = 0; window <= static_cast<int>(SpectrumWindow::BlackmanHarris); ++window) {
    source.GetSpectrum(bins, 0, static_cast<SpectrumWindow>(window));
    EXPECT_NEAR(bins[Bin], test::ToneLoudness, 0.01) << window;
    EXPECT_LT(*std::max_element(bins.begin() + Bin + 6, bins.end()), 0.01) << window;
    EXPECT_EQ(bins[Bin + 1] > 0.1, window != 0) << window;
  }

  source.Stop();
  source.GetSpectrum(bins, 0, SpectrumWindow::Hann);
  EXPECT_EQ(std::ranges::max(bins), 0);
  // The number of bins is checked even when nothing plays: 100 of them are refused.
  EXPECT_THROW(source.GetSpectrum(std::span(bins).first(100), 0, SpectrumWindow::Hann), std::invalid_argument);
}

}  // namespace
