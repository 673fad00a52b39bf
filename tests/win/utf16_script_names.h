// Names in scripts that no one ANSI code page holds together, in UTF-16, for the tests that
// name files and entries in them inside their own process (tests/driver/script_file_names.h
// has whole file names in UTF-8 for the tests that carry them through the real window).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvelle::test {

struct ScriptName {
  const char* script;  // the test's name for it
  std::wstring name;
};
inline void PrintTo(const ScriptName& name, std::ostream* os) { *os << name.script; }

inline std::vector<ScriptName> ScriptNames() {
  return {
      {"Cyrillic", L"\u041a\u0438\u043d\u043e"},
      {"Greek", L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
      {"Polish", L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
      {"Japanese", L"\u6771\u4eac\u4e8b\u5909"},
      {"Korean", L"\ubc29\ud0c4\uc18c\ub144\ub2e8"},
      // Outside the basic plane: a surrogate pair.
      {"MusicalNote", L"\U0001f3b5 Song"},
      // An e and a combining acute accent, not the one letter.
      {"CombiningAccent", L"Cafe\u0301"},
  };
}

}  // namespace orvelle::test
