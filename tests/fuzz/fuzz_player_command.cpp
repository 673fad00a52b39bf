// The player's command line for any entry: split by the Windows rules, it gives back exactly
// the player and the entry. The same input as an association's command: when it is taken, the
// entry is one whole argument of the program it names, whatever the command's other arguments.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "playlist/association_command.h"
#include "playlist/player_command.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/native/command_line_splitter.h"

namespace {

using orvelle::Utf16;
using orvelle::Utf16Unit;
using orvelle::Utf16View;

Utf16 WithoutBackslashes(Utf16View text) {
  Utf16 kept;
  for (Utf16Unit c : text) {
    if (c != '\\') kept += c;
  }
  return kept;
}

// Two entries in the parsed command's place give lines that split into the same arguments but
// for one, which is the entry.
void CheckAssociationCommand(Utf16View command) {
  const std::optional<orvelle::AssociationCommand> parsed = orvelle::ParseAssociationCommand(command);
  if (!parsed) return;
  FUZZ_REQUIRE(!parsed->program.empty());
  FUZZ_REQUIRE(parsed->program.find('"') == Utf16::npos);
  const Utf16 first = orvelle::AsciiToUtf16("C:\\a \"b\"\\ %1\\");
  const Utf16 second = orvelle::AsciiToUtf16("x");
  const orvelle::CommandLine one = orvelle::AssociationCommandLine(parsed->program, *parsed, first);
  const orvelle::CommandLine two = orvelle::AssociationCommandLine(parsed->program, *parsed, second);
  if (one.fault != orvelle::CommandLineFault::kNone) return;
  FUZZ_REQUIRE(two.fault == orvelle::CommandLineFault::kNone);
  const std::vector<Utf16> ones = orvelle::test::SplitWindowsCommandLine(one.text);
  const std::vector<Utf16> twos = orvelle::test::SplitWindowsCommandLine(two.text);
  FUZZ_REQUIRE(ones.size() == twos.size() && ones.size() >= 2);
  FUZZ_REQUIRE(ones[0] == parsed->program);
  size_t differing = 0;
  for (size_t i = 0; i < ones.size(); ++i) {
    if (ones[i] == twos[i]) continue;
    ++differing;
    FUZZ_REQUIRE(ones[i] == first && twos[i] == second);
  }
  FUZZ_REQUIRE(differing == 1);
}

}  // namespace

// The entry is the input's bytes as little-endian UTF-16 units, lone surrogates and all.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Utf16 entry;
  for (size_t i = 0; i + 1 < size; i += 2) entry += Utf16Unit(data[i] | data[i + 1] << 8);
  CheckAssociationCommand(entry);
  const Utf16 player = orvelle::AsciiToUtf16(orvelle::kPlayerPath);
  const orvelle::CommandLine line = orvelle::PlayerCommandLine(player, entry);
  if (entry.find(Utf16Unit(0)) != Utf16::npos) {
    FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kHoldsNul);
    return 0;
  }
  const Utf16 quoted = orvelle::QuoteArgument(entry);
  const size_t length = player.size() + 3 + quoted.size();
  if (length > orvelle::kLongestCommandLine) {
    FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kTooLong);
    return 0;
  }
  FUZZ_REQUIRE(line.fault == orvelle::CommandLineFault::kNone);
  FUZZ_REQUIRE(line.text.size() == length);
  FUZZ_REQUIRE(orvelle::test::SplitWindowsCommandLine(line.text) ==
               (std::vector<Utf16>{player, entry}));
  // The quoting adds two quotes and backslashes, and nothing else.
  FUZZ_REQUIRE(quoted.front() == '"' && quoted.back() == '"');
  FUZZ_REQUIRE(WithoutBackslashes(Utf16View(quoted).substr(1, quoted.size() - 2)) ==
               WithoutBackslashes(entry));
  return 0;
}
