// teatable_synth IN.score OUT.wav: turns a written score into a sound. The build runs it on every score in content/.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "synth/mix.h"
#include "synth/score.h"
#include "synth/wav.h"

namespace {

void Synthesise(const std::string& scorePath, const std::string& wavPath) {
  std::ifstream text(scorePath);
  if (!text) throw std::runtime_error("cannot be read");
  const std::string wav = synth::EncodeWav(synth::Mix(synth::ReadScore(text)));
  std::ofstream file(wavPath, std::ios::binary);
  if (!(file << wav << std::flush)) throw std::runtime_error("cannot write " + wavPath);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: teatable_synth IN.score OUT.wav\n");
    return EXIT_FAILURE;
  }
  try {
    Synthesise(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return EXIT_FAILURE;
  }
}
