// The player's command line for any entry: split by the Windows rules, it gives back exactly
// the player and the entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/player_command.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/native/command_line_splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  const orvelle::CommandLine line = orvelle::PlayerCommandLine(orvelle::kPlayerPath, entry);
  if (entry.find('\0') != std::string_view::npos) {
    FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kHoldsNul);
    return 0;
  }
  const std::string quoted = orvelle::QuoteArgument(entry);
  const size_t length = orvelle::kPlayerPath.size() + 3 + quoted.size();
  if (length > orvelle::kLongestCommandLine) {
    FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kTooLong);
    return 0;
  }
  FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kNone);
  FUZZ_REQUIRE(line.text.size() == length);
  const std::vector<std::string> arguments = orvelle::test::SplitWindowsCommandLine(line.text);
  FUZZ_REQUIRE(arguments ==
               (std::vector<std::string>{std::string(orvelle::kPlayerPath), std::string(entry)}));
  // The quoting adds two quotes and backslashes, and nothing else.
  auto withoutBackslashes = [](std::string_view text) {
    std::string kept;
    for (char c : text) {
      if (c != '\\') kept += c;
    }
    return kept;
  };
  FUZZ_REQUIRE(quoted.front() == '"' && quoted.back() == '"');
  FUZZ_REQUIRE(withoutBackslashes(std::string_view(quoted).substr(1, quoted.size() - 2)) ==
               withoutBackslashes(entry));
  return 0;
}
