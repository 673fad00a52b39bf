// The program's command line, split and taken argument by argument as Windows programs do.
#include "framework/command_line_info.h"

#include <gtest/gtest.h>

#include "tests/support/text_conversion.h"

namespace {

using Names = std::vector<std::wstring>;

// A command line and what the info must hold once it is parsed. The first word names the program
// and has no place in fileNames, so a line with that alone expects an empty list.
struct LineCase {
  const char* name;
  const wchar_t* commandLine;
  BOOL embedded;
  BOOL automated;
  Names fileNames;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ParseCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, SetsTheServerFlagsAndKeepsEveryFileNamed) {
  CCommandLineInfo info;
  AfxParseCommandLine(GetParam().commandLine, info);
  EXPECT_EQ(info.m_bRunEmbedded, GetParam().embedded);
  EXPECT_EQ(info.m_bRunAutomated, GetParam().automated);
  EXPECT_EQ(info.m_fileNames, GetParam().fileNames);
}

// In FilesAsSplit the last argument stands on the line as "D:\Lists\" with its quotes. A backslash
// before a quote makes that quote part of the text, so the argument runs on to the end of the line
// and the expected name keeps the quote. The curly quotes in NamesInAnyScript are ordinary
// characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLine,
    testing::Values(
        LineCase{"ProgramAlone", L"\"C:\\Program Files\\Orvelle\\Orvelle.exe\"", FALSE, FALSE, {}},
        LineCase{"Automation", L"Orvelle.exe /Automation", FALSE, TRUE, {}},
        LineCase{"EmbeddingWithADash", L"Orvelle.exe -Embedding", TRUE, FALSE, {}},
        LineCase{"SwitchesInAnyCase", L"Orvelle.exe /AUTOMATION -embedding", TRUE, TRUE, {}},
        LineCase{"FilesAsSplit",
                 L"Orvelle.exe \"C:\\My Music\\a.mp3\" b.m3u8 \"D:\\Lists\\\"",
                 FALSE, FALSE,
                 {L"C:\\My Music\\a.mp3", L"b.m3u8", L"D:\\Lists\""}},
        LineCase{"NamesInAnyScript",
                 L"Orvelle.exe \"C:\\\u00C9t\u00E9 \u65E5\u672C\\\u2019quoted\u2019.mp3\" "
                 L"\u041F\u0435\u0441\u043D\u044F.m3u",
                 FALSE, FALSE,
                 {L"C:\\\u00C9t\u00E9 \u65E5\u672C\\\u2019quoted\u2019.mp3",
                  L"\u041F\u0435\u0441\u043D\u044F.m3u"}},
        LineCase{"OtherSwitchesMeanNothing", L"Orvelle.exe /Unknown x.mp3 -y", FALSE, FALSE,
                 {L"x.mp3"}},
        LineCase{"AnEmptyArgumentIsAnEmptyName", L"Orvelle.exe \"\" a", FALSE, FALSE, {L"", L"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each argument, as it came: whether it was a switch, and whether it was the last.
class Recording : public CCommandLineInfo {
 public:
  // The base version is not called, so the argument is written down and the flags and file names
  // are left alone.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override {
    seen.push_back(orvelle::test::Utf8(param) + (flag ? " switch" : "") + (last ? " last" : ""));
  }
  std::vector<std::string> seen;
};

// The program's name is not passed on. "-x" arrives as x with both marks, while "a b" has lost its
// quotes and is neither a switch nor last.
TEST(ParseCommandLineArguments, EachGoesToParseParamWithoutItsSwitchMark) {
  Recording info;
  AfxParseCommandLine(L"Orvelle.exe /Automation \"a b\" -x", info);
  EXPECT_EQ(info.seen, (std::vector<std::string>{"Automation switch", "a b", "x switch last"}));
}

}  // namespace
