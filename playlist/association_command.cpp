#include "association_command.h"

#include <utility>
#include <vector>

#include "ascii.h"

namespace orvelle {
namespace {

// The command's arguments as they stand in the text, quotes and all, split where a program's
// start-up code splits them. `plain` is false when a quote is left open, or when one is
// escaped or doubled, which start-up codes of different ages read differently.
std::vector<Utf16View> RawArguments(Utf16View text, bool& plain) {
  std::vector<Utf16View> arguments;
  plain = true;
  size_t at = 0;
  while (at < text.size()) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    const size_t start = at;
    bool quoted = false;
    size_t backslashes = 0;
    for (; at < text.size() && (quoted || !IsBlank(text[at])); ++at) {
      if (text[at] == '\\') {
        ++backslashes;
        continue;
      }
      if (text[at] == '"') {
        if (backslashes % 2 == 1) plain = false;
        else if (quoted && at + 1 < text.size() && text[at + 1] == '"') plain = false;
        else quoted = !quoted;
      }
      backslashes = 0;
    }
    if (quoted) plain = false;
    arguments.push_back(text.substr(start, at - start));
  }
  return arguments;
}

bool IsVariableNameCharacter(Utf16Unit c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '(' || c == ')';
}

// Where the variable opened by the percent sign at `open` closes: a name of two characters or
// more, not starting with a digit; npos when it is no variable.
size_t VariableEnd(Utf16View text, size_t open) {
  size_t at = open + 1;
  if (at < text.size() && IsAsciiDigit(text[at])) return Utf16View::npos;
  while (at < text.size() && IsVariableNameCharacter(text[at])) ++at;
  if (at == text.size() || text[at] != '%' || at - open - 1 < 2) return Utf16View::npos;
  return at;
}

// Any character below 32 but a tab: no command holds one.
bool HasControlCharacterButTab(Utf16View text) {
  for (Utf16Unit c : text) {
    if (c < 32 && c != '\t') return true;
  }
  return false;
}

enum class Placeholder { kNone, kEntry, kNothing, kOther };

Placeholder KindOf(Utf16Unit c) {
  if (c == '1' || c == 'L' || c == 'l' || c == 'V' || c == 'v') return Placeholder::kEntry;
  if (c == '*' || (c >= '2' && c <= '9')) return Placeholder::kNothing;
  return Placeholder::kOther;
}

// What an argument is: a placeholder alone or in quotes ("%1", %1), or text, whose "%%" is one
// percent sign and which holds no other placeholder. An argument that holds a placeholder
// inside other text is kOther.
Placeholder ArgumentKind(Utf16View argument, Utf16& text) {
  Utf16View bare = argument;
  if (bare.size() >= 2 && bare.front() == '"' && bare.back() == '"')
    bare = bare.substr(1, bare.size() - 2);
  if (bare.size() == 2 && bare[0] == '%' && bare[1] != '%') return KindOf(bare[1]);
  text.clear();
  for (size_t i = 0; i < argument.size(); ++i) {
    if (argument[i] != '%') {
      text += argument[i];
      continue;
    }
    if (i + 1 < argument.size() && argument[i + 1] == '%') {
      text += Utf16Unit('%');
      ++i;
      continue;
    }
    // A variable the command leaves to the system ("%USERPROFILE%") is text; a placeholder is
    // a percent sign and one character.
    const size_t close = VariableEnd(argument, i);
    if (close == Utf16View::npos) return Placeholder::kOther;
    text += argument.substr(i, close - i + 1);
    i = close;
  }
  return Placeholder::kNone;
}

// Splits the program off the command; the rest goes into `rest`.
std::optional<Utf16> ProgramOf(Utf16View command, Utf16View& rest) {
  if (command.front() == '"') {
    const size_t close = command.find('"', 1);
    if (close == Utf16View::npos) return std::nullopt;
    rest = command.substr(close + 1);
    if (!rest.empty() && !IsBlank(rest.front())) return std::nullopt;  // "C:\a"b.exe
    return Utf16(command.substr(1, close - 1));
  }
  // Unquoted: the first ".exe" followed by a blank or the end ends it.
  for (size_t at = 0; (at = command.find('.', at)) != Utf16View::npos; ++at) {
    const size_t end = at + 4;
    if (end > command.size() || !EqualsAsciiIgnoringCase(command.substr(at, 4), ".exe")) continue;
    if (end == command.size() || IsBlank(command[end])) {
      rest = command.substr(end);
      return Utf16(command.substr(0, end));
    }
  }
  for (Utf16Unit c : command) {
    if (IsBlank(c)) return std::nullopt;  // where the program ends would be a guess
  }
  rest = {};
  return Utf16(command);
}

}  // namespace

std::optional<AssociationCommand> ParseAssociationCommand(Utf16View command) {
  command = TrimBlanks(command);
  if (command.empty() || HasControlCharacterButTab(command)) return std::nullopt;
  Utf16View rest;
  std::optional<Utf16> program = ProgramOf(command, rest);
  if (!program || program->empty() || program->find('"') != Utf16::npos) return std::nullopt;
  bool plain = true;
  const std::vector<Utf16View> arguments = RawArguments(rest, plain);
  if (!plain) return std::nullopt;
  AssociationCommand parsed{std::move(*program), {}, {}};
  bool entryPlaced = false;
  Utf16 text;
  for (Utf16View argument : arguments) {
    switch (ArgumentKind(argument, text)) {
      case Placeholder::kEntry:
        if (entryPlaced) return std::nullopt;
        entryPlaced = true;
        break;
      case Placeholder::kNothing:
        break;
      case Placeholder::kOther:
        return std::nullopt;
      case Placeholder::kNone:
        if (entryPlaced) {
          parsed.after += Utf16Unit(' ');
          parsed.after += text;
        } else {
          parsed.before += text;
          parsed.before += Utf16Unit(' ');
        }
        break;
    }
  }
  return parsed;
}

bool IsFixedProgramPath(Utf16View path) {
  for (Utf16Unit c : path) {
    if (c == '%' || c == '"' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|')
      return false;
  }
  if (HasControlCharacter(path)) return false;
  const bool onDrive = path.size() > 3 && IsAsciiLetter(path[0]) && path[1] == ':' &&
                       path[2] == '\\';
  const bool onShare = path.size() > 2 && path[0] == '\\' && path[1] == '\\' &&
                       path[2] != '\\' && path[2] != '?' && path[2] != '.';
  return (onDrive || onShare) && path.back() != '\\';
}

CommandLine AssociationCommandLine(Utf16View programPath, const AssociationCommand& command,
                                   Utf16View entry) {
  if (entry.find(Utf16Unit(0)) != Utf16View::npos) return {{}, CommandLineFault::kHoldsNul};
  Utf16 text(1, '"');
  text += programPath;
  text += Utf16Unit('"');
  text += Utf16Unit(' ');
  text += command.before;
  text += QuoteArgument(entry);
  text += command.after;
  if (text.size() > kLongestCommandLine) return {{}, CommandLineFault::kTooLong};
  return {std::move(text), CommandLineFault::kNone};
}

}  // namespace orvelle
