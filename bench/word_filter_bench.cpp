/*
 * Times the word filter on random Chinese lines. The words go into the shared filter before the
 * timed loop starts, and each round then makes a fresh line, turns it into UTF-8 and filters it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/utf.h"
#include "levels/filter/word_filter.h"
#include "support/shell.h"

namespace {

constexpr int CommonCharacters = 3000;

std::u16string RandomChinese(int length) {
  std::u16string text(length, u'一');
  // Each unit starts at U+4E00 and moves up by about 3000 at most, so one UTF-16 unit is always
  // one character.
  for (char16_t& unit : text) unit += engine::Random::Shared().Int(0, CommonCharacters);
  return text;
}

// A line of 60 characters, never seen before, against 20,000 words.
void BM_WordFilter(benchmark::State& state) {
  const test::Shell shell;
  WordFilter& filter = WordFilter::Instance();
  for (int i = 0; i < 20'000; ++i) filter.ShieldWorlds.push_back(RandomChinese(2 + i % 5));
  for (auto _ : state) {
    std::string line = engine::ToUtf8(RandomChinese(60));
    benchmark::DoNotOptimize(filter.ShieldWorldReplace(line));
  }
}
BENCHMARK(BM_WordFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
