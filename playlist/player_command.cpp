#include "player_command.h"

namespace orvelle {

std::string QuoteArgument(std::string_view argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

CommandLine PlayerCommandLine(std::string_view programPath, std::string_view entry) {
  if (entry.find('\0') != std::string_view::npos) return {{}, CommandLineFault::kHoldsNul};
  std::string text = "\"" + std::string(programPath) + "\" " + QuoteArgument(entry);
  if (text.size() > kLongestCommandLine) return {{}, CommandLineFault::kTooLong};
  return {std::move(text), CommandLineFault::kNone};
}

}  // namespace orvelle
