/*
 * Checks the way from score text to sound: parsing into tracks of notes, mixing into float samples
 * and encoding those as a WAV. The tests share Read, which feeds a string to the parser as a
 * stream, and work on sound in memory, without touching files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "synth/mix.h"
#include "synth/score.h"
#include "synth/wav.h"

namespace synth {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Read(const std::string& text) {
  std::istringstream stream(text);
  return ReadScore(stream);
}

TEST(Score, PlacesNotesByLengthsRestsRepeatsAndTremolos) {
  // The rest takes the half beat of the note before it, so the repeated line puts A4 on beats 1
  // and 2. The tremolo then splits one beat into strikes at 3 and 3.5, the second one softer, and
  // the bar line falls on beat 4, counted with the start offset.
  const Score score = Read("# A tune\ntempo=90\ntrack zither start=1\nx2 A4:.5 -\nC#5*2:1 |");
  EXPECT_EQ(score.tempo, 90);
  EXPECT_THAT(score.tracks.at(0).notes, ElementsAre(FieldsAre(1, .5, 69, 1), FieldsAre(2, .5, 69, 1),
                                                    FieldsAre(3, .5, 73, 1), FieldsAre(3.5, .5, 73, testing::Lt(1))));
}

TEST(Score, SaysWhatIsWrongAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "no track"},
      {"tempo=0", "line 1: '0' is not a number"},
      {"tempo=nan", "line 1: 'nan' is not a number"},
      {"speed=3", "line 1: 'speed' is not an option"},
      {"\ntrack kazoo", "line 2: 'kazoo' is not an instrument"},
      {"track bell\nH4", "line 2: 'H4' is not a note"},
      {"track bell\nC4:3 | D4", "line 2: a bar line falls on beat 3"},
      {"track bell\nx200 C4:100", "line 2: the track is too long"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Read(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
  }
}

TEST(Mix, IsInTuneAndAtTheAskedPeak) {
  const Samples sound = Mix(Read("peak=-6\ntrack drop ring=2\nA4"));
  // Guards the loop below, which reads a full second of samples.
  ASSERT_GT(sound.size(), SampleRate);
  int waves = 0;
  // Counts the crossings from above zero to zero or below, of which a plain wave has one per
  // period, so one second of A4 gives 440.
  for (int i = 1; i < SampleRate; ++i) waves += sound[i - 1] > 0 && sound[i] <= 0;
  EXPECT_EQ(waves, 440);
  // A peak of -6 dB is 10^(-6/20), about 0.501. Both extremes are looked at because the largest
  // swing may be downwards.
  EXPECT_NEAR(std::max(std::ranges::max(sound), -std::ranges::min(sound)), 0.501, 0.001);
}

TEST(Mix, ALoopRingsOnOverItsSeam) {
  // Moving the note by half the loop only turns the loop round, though it now rings across the end.
  const Samples early = Mix(Read("loop=1 reverb=.3\ntrack bell start=.25\nC5"));
  Samples late = Mix(Read("loop=1 reverb=.3\ntrack bell start=.75\nC5"));
  ASSERT_EQ(late.size(), SampleRate);
  std::ranges::rotate(late, late.begin() + SampleRate / 2);
  EXPECT_THAT(late, testing::Pointwise(testing::FloatNear(1e-5f), early));
}

TEST(Wav, HoldsSixteenBitSamplesBehindItsHeader) {
  // The second sample lies beyond full scale and is expected clamped, not wrapped round. The s
  // suffix keeps the zero bytes in the expected string, which would otherwise end at the first of
  // them.
  EXPECT_EQ(EncodeWav({1, -2}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x7D\0\0\0\xFA\0\0\2\0\x10\0data\4\0\0\0\xFF\x7F\x01\x80"s);
}

}  // namespace
}  // namespace synth
