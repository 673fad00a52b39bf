// File names compared and upper-cased as Windows compares them: ordinal, case ignored, in
// any script.
#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace orvelle {
namespace {

// Works on its own copy, since the text is taken by value. Pointer and length go in, so the result
// keeps its number of UTF-16 units.
std::wstring Upper(std::wstring text) {
  UpperCaseFileName(text.data(), text.size());
  return text;
}

TEST(FileNames, AreTheSameButForCaseInAnyScript) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool same;
  };
  for (const Case& c : {Case{L"Music", L"mUSIC", true}, Case{L"\u00C9t\u00E9", L"\u00E9T\u00C9", true},
                        Case{L"\u041C\u0443\u0437", L"\u043C\u0423\u0417", true},
                        Case{L"\u03B1.mp3", L"\u0391.MP3", true}, Case{L"a.mp3", L"a.mp", false},
                        Case{L"e", L"\u00E9", false}, Case{L"Strasse", L"Stra\u00DFe", false}}) {
    EXPECT_EQ(SameFileName(c.a, c.b), c.same) << "\"" << c.a << "\" and \"" << c.b << "\"";
    // Two names are the same exactly when their upper-case forms are equal, so both functions must
    // agree on each pair.
    EXPECT_EQ(Upper(c.a) == Upper(c.b), c.same)
        << "\"" << c.a << "\" and \"" << c.b << "\"";
  }
  // The character outside the BMP is a surrogate pair, which must come through unchanged.
  EXPECT_EQ(Upper(L"c:\\m\u00FCsic\\\U0001F3B5 a.mp3"), L"C:\\M\u00DCSIC\\\U0001F3B5 A.MP3");
}

}  // namespace
}  // namespace orvelle
