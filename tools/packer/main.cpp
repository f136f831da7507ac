/*
 * Runs one of two packing jobs, picked by the first argument, and turns the outcome into an exit
 * code: 2 for a wrong command line, 1 for a job that throws.
 */
#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "packer/packer.h"

int main(int argc, char** argv) {
  // Counts the mode word as well; the names after these five may be missing altogether.
  constexpr std::size_t FixedArguments = 5;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < FixedArguments || (args[0] != "bundle" && args[0] != "package")) {
    fmt::print(stderr,
               "usage: teatable_pack bundle OUTPUT SOURCE_DIR BAKED_DIR PICTURE_SCALE FILE...\n"
               "       teatable_pack package ASSETS_DIR PLATFORM RELEASE DEPENDENCIES BUNDLE...\n");
    return 2;
  }
  try {
    const std::vector<std::string> rest(args.begin() + FixedArguments, args.end());
    if (args[0] == "bundle") {
      // A scale that is not a number makes std::stof throw, which ends in the handler below.
      packer::WriteBundle({args[1], args[2], args[3], std::stof(args[4]), rest});
    } else {
      packer::WritePackage({args[1], args[2], args[3], args[4], rest});
    }
  } catch (const std::exception& failure) {
    fmt::print(stderr, "teatable_pack: {}\n", failure.what());
    return 1;
  }
}
