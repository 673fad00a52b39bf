// File names in many scripts, for the end-to-end tests that carry them through the window, and
// what those tests share: the files made under those names and the code page a run of them
// was asked for.
#pragma once

#include <ostream>
#include <string>

#include "tests/driver/user_steps.h"

namespace orvelle::e2e {

// A file name in UTF-8. Each begins with its own number, so that the list, which sorts, shows
// them in the table's order whatever it makes of the scripts.
struct ScriptName {
  const char* script;
  const char* name;
};
std::ostream& operator<<(std::ostream& out, const ScriptName& row);
inline constexpr ScriptName kScriptNames[] = {
    {"Cyrillic", "1 Кино — Группа крови.mp3"},
    {"Greek", "2 Μάνος Χατζιδάκις — Τα παιδιά του Πειραιά.mp3"},
    {"Polish", "3 Żółć.mp3"},
    {"Japanese", "4 夜に駆ける.mp3"},
    {"Korean", "5 봄날.mp3"},
    {"EmojiOutsideTheBasicPlane", "6 Song \U0001F3B5.mp3"},
    {"CombiningAccent", "7 Cafe\u0301.mp3"},
};

// Makes the folder (UTF-8 path) with everything above it that is missing.
void MakeFolder(const std::string& path);
// Makes an empty real file by a name in any script in the folder; gives its path.
std::string MakeEmptyFile(const std::string& folder, const std::string& name);

// The ANSI code page the run was asked for (ORVELLE_WINE_CODE_PAGE, see
// tests/wine/run-in-wine.sh), or 0 when it was asked for none.
unsigned CodePageAskedFor();
// A fatal failure unless this process runs in `codePage`: a test of one code page must not pass
// in another because its run did not get it.
void RequireCodePage(unsigned codePage);

}  // namespace orvelle::e2e
