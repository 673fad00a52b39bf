// An association's "open" command taken apart: the one program it names, and the entry as
// exactly one argument in its place, split back by the Windows rules.
#include "playlist/association_command.h"

#include <gtest/gtest.h>

#include "tests/native/command_line_splitter.h"
#include "tests/native/hard_entries.h"
#include "tests/native/utf16_text.h"

namespace orvelle {
namespace {

using Arguments = std::vector<Utf16>;
using test::SplitWindowsCommandLine;
using test::U16;
using test::Utf8Of;

const Utf16 kEntry = U16(u"C:\\My Music\\\"quoted\" & 100%1.mp3");

// The arguments the program gets when the command plays kEntry; empty when it is refused.
Arguments ArgumentsFrom(Utf16View command) {
  const std::optional<AssociationCommand> parsed = ParseAssociationCommand(command);
  if (!parsed) return {};
  const CommandLine line = AssociationCommandLine(parsed->program, *parsed, kEntry);
  if (line.fault != CommandLineFault::kNone) return {};
  return SplitWindowsCommandLine(line.text);
}

TEST(ParseAssociationCommand, GivesTheProgramAndTheEntryAsOneArgumentInItsPlace) {
  const struct {
    const char16_t* command;
    std::vector<const char16_t*> arguments;  // kEntry for nullptr
  } cases[] = {
      {u"\"C:\\Program Files\\P\\p.exe\" \"%1\"", {u"C:\\Program Files\\P\\p.exe", nullptr}},
      {u"\"C:\\Program Files\\P\\p.exe\" %1", {u"C:\\Program Files\\P\\p.exe", nullptr}},
      {u"\"C:\\P\\p.exe\" \"%L\"", {u"C:\\P\\p.exe", nullptr}},
      {u"\"C:\\P\\p.exe\" %l", {u"C:\\P\\p.exe", nullptr}},
      {u"\"C:\\P\\p.exe\" \"%V\"", {u"C:\\P\\p.exe", nullptr}},
      {u"  \"C:\\P\\p.exe\"\t/play  \"%1\"  /close ", {u"C:\\P\\p.exe", u"/play", nullptr, u"/close"}},
      // No place for the entry: it goes last.
      {u"\"C:\\P\\p.exe\"", {u"C:\\P\\p.exe", nullptr}},
      {u"\"C:\\P\\p.exe\" --enqueue", {u"C:\\P\\p.exe", u"--enqueue", nullptr}},
      {u"C:\\P\\p.exe", {u"C:\\P\\p.exe", nullptr}},
      // The other files' places stand for nothing.
      {u"\"C:\\P\\p.exe\" \"%1\" %*", {u"C:\\P\\p.exe", nullptr}},
      {u"\"C:\\P\\p.exe\" %2 \"%1\" \"%9\"", {u"C:\\P\\p.exe", nullptr}},
      // Unquoted: the program ends after its ".exe", blanks and all.
      {u"C:\\Program Files\\P\\p.exe %1", {u"C:\\Program Files\\P\\p.exe", nullptr}},
      {u"C:\\Program Files\\P\\p.EXE /x \"%1\"", {u"C:\\Program Files\\P\\p.EXE", u"/x", nullptr}},
      {u"C:\\Program Files\\my.exe.d\\p.exe %1", {u"C:\\Program Files\\my.exe.d\\p.exe", nullptr}},
      // The arguments the command gives are the program's own, as written; %% is one %.
      {u"\"C:\\P\\p.exe\" \"/title=Now playing\" %1", {u"C:\\P\\p.exe", u"/title=Now playing", nullptr}},
      {u"\"C:\\P\\p.exe\" /volume=50%% %1", {u"C:\\P\\p.exe", u"/volume=50%", nullptr}},
      {u"\"C:\\P\\p.exe\" /skin=%APPDATA%\\s %1", {u"C:\\P\\p.exe", u"/skin=%APPDATA%\\s", nullptr}},
  };
  for (const auto& c : cases) {
    Arguments expected;
    for (const char16_t* argument : c.arguments) expected.push_back(argument ? U16(argument) : kEntry);
    EXPECT_EQ(ArgumentsFrom(U16(c.command)), expected) << Utf8Of(U16(c.command));
  }
}

TEST(ParseAssociationCommand, RefusesACommandThatWouldNotGiveTheEntryAsOneArgument) {
  for (const char16_t* command : {
           u"",
           u"   ",
           u"\"C:\\P\\p.exe\" --file=%1",         // inside another argument
           u"\"C:\\P\\p.exe\" \"--file=%1\"",
           u"\"C:\\P\\p.exe\" %1%",
           u"\"C:\\P\\p.exe\" \"%1\" \"%1\"",     // twice
           u"\"C:\\P\\p.exe\" %1 %L",
           u"\"C:\\P\\p.exe\" /idlist,%I,%L",     // placeholders of other kinds
           u"\"C:\\P\\p.exe\" %I %1",
           u"\"C:\\P\\p.exe\" %D",
           u"\"C:\\P\\p.exe\" %~1",
           u"\"C:\\P\\p.exe\" \"%1",              // an unclosed quote
           u"\"C:\\P\\p.exe %1",
           u"\"C:\\P\\p.exe\" \"a\\\" %1",         // an escaped quote: "a\" %1 is one argument
           u"\"C:\\P\\p.exe\" \"a\"\" %1\"",         // a doubled one
           u"\"C:\\P\\p\".exe %1",                // a program quoted in part
           u"\"\" %1",
           u"C:\\Program Files\\P\\p %1",         // unquoted, with blanks and no .exe
           u"C:\\P\\p.exe\n%1",
       }) {
    EXPECT_FALSE(ParseAssociationCommand(U16(command))) << Utf8Of(U16(command));
  }
}

TEST(ParseAssociationCommand, EveryHardEntryArrivesAsItselfAmongTheCommandsArguments) {
  const std::optional<AssociationCommand> parsed =
      ParseAssociationCommand(U16(u"\"C:\\P\\p.exe\" /a \"%1\" \"b c\\\\\""));
  ASSERT_TRUE(parsed);
  for (const Utf16& entry : test::HardEntries()) {
    const CommandLine line = AssociationCommandLine(parsed->program, *parsed, entry);
    ASSERT_EQ(line.fault, CommandLineFault::kNone) << Utf8Of(entry);
    EXPECT_EQ(SplitWindowsCommandLine(line.text),
              (Arguments{U16(u"C:\\P\\p.exe"), U16(u"/a"), entry, U16(u"b c\\")}))
        << Utf8Of(line.text);
  }
}

TEST(IsFixedProgramPath, TakesOnlyAFullPathWithNothingLeftToFillIn) {
  const struct {
    const char16_t* path;
    bool fixed;
  } cases[] = {
      {u"C:\\Program Files\\P\\p.exe", true},
      {u"d:\\p.exe", true},
      {u"\\\\server\\share\\p.exe", true},
      {u"p.exe", false},                      // searched for in the current folder and the path
      {u"P\\p.exe", false},
      {u"\\P\\p.exe", false},                 // the current drive's
      {u"C:p.exe", false},                    // the drive's current folder
      {u"%ProgramFiles%\\P\\p.exe", false},
      {u"%1", false},                         // the entry itself, as an .exe's command has it
      {u"C:\\P\\\"p.exe", false},
      {u"C:\\P\\p*.exe", false},
      {u"C:\\P\\", false},
      {u"\\\\?\\C:\\P\\p.exe", false},
      {u"\\\\.\\pipe\\p", false},
      {u"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsFixedProgramPath(U16(c.path)), c.fixed) << Utf8Of(U16(c.path));
}

TEST(AssociationCommandLine, CountsItsOwnArgumentsInTheLimit) {
  const AssociationCommand command{U16(u"C:\\p.exe"), U16(u"/a "), U16(u" /b")};
  const size_t fixedPart = AssociationCommandLine(command.program, command, u"").text.size();
  EXPECT_EQ(fixedPart, Utf16(u"\"C:\\p.exe\" /a \"\" /b").size());
  const Utf16 longest(kLongestCommandLine - fixedPart, 'a');
  EXPECT_EQ(AssociationCommandLine(command.program, command, longest).fault,
            CommandLineFault::kNone);
  EXPECT_EQ(AssociationCommandLine(command.program, command, longest + u"a").fault,
            CommandLineFault::kTooLong);
  EXPECT_EQ(AssociationCommandLine(command.program, command, Utf16(u"a\0b", 3)).fault,
            CommandLineFault::kHoldsNul);
}

}  // namespace
}  // namespace orvelle
