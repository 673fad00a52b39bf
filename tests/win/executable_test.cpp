// The built Orvelle.exe as a Windows user receives it: a GUI program for its build's processor
// (32-bit x86, or x64) that needs no DLL beyond those every Windows has, carrying its version
// record, manifest and resources.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "framework/sized_icon.h"
#include "res/resource.h"
#include "tests/support/build_processor.h"
#include "tests/support/test_files.h"

namespace {

// What the manifest names as the program's processor, and so the Common Controls' one.
const std::string kManifestProcessor =
    std::string("processorArchitecture=\"") + orvelle::test::kAssemblyProcessor + "\"";

// Wine shows the Unix file system as drive Z:.
std::string ExecutablePath() {
  std::string path = std::string("Z:") + ORVELLE_EXE_UNIX_PATH;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

template <class T>
T At(const std::string& bytes, size_t offset) {
  T value{};
  if (offset + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

class Executable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bytes_ = orvelle::test::ReadBytes(ExecutablePath()); }

  // The headers as this build's own (PE32 or PE32+), whose layout the program's must have.
  const IMAGE_NT_HEADERS Headers() const {
    return At<IMAGE_NT_HEADERS>(bytes_, At<IMAGE_DOS_HEADER>(bytes_, 0).e_lfanew);
  }

  size_t FileOffsetOf(DWORD rva) const {
    const IMAGE_NT_HEADERS headers = Headers();
    size_t sections = size_t(At<IMAGE_DOS_HEADER>(bytes_, 0).e_lfanew) + sizeof(DWORD) +
                      sizeof(IMAGE_FILE_HEADER) + headers.FileHeader.SizeOfOptionalHeader;
    for (WORD i = 0; i < headers.FileHeader.NumberOfSections; ++i) {
      auto section = At<IMAGE_SECTION_HEADER>(bytes_, sections + i * sizeof(IMAGE_SECTION_HEADER));
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.Misc.VirtualSize)
        return rva - section.VirtualAddress + section.PointerToRawData;
    }
    return bytes_.size();
  }

  std::set<std::string> ImportedDlls() const {
    std::set<std::string> dlls;
    DWORD importsRva = Headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t at = FileOffsetOf(importsRva); at < bytes_.size(); at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
      auto descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(bytes_, at);
      if (descriptor.Name == 0) break;
      std::string name = bytes_.c_str() + std::min(FileOffsetOf(descriptor.Name), bytes_.size());
      CharUpperA(name.data());
      dlls.insert(name);
    }
    return dlls;
  }

  static std::string bytes_;
};

std::string Executable::bytes_;

void ExpectWindowsGuiProgram(const std::string& bytes, const IMAGE_NT_HEADERS& headers, WORD machine,
                             WORD magic) {
  ASSERT_GT(bytes.size(), 4096u);
  ASSERT_EQ(At<IMAGE_DOS_HEADER>(bytes, 0).e_magic, IMAGE_DOS_SIGNATURE);
  EXPECT_EQ(headers.Signature, IMAGE_NT_SIGNATURE);
  EXPECT_EQ(headers.FileHeader.Machine, machine);
  EXPECT_EQ(headers.OptionalHeader.Magic, magic);
  EXPECT_EQ(headers.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

#ifdef _WIN64
TEST_F(Executable, IsA64BitWindowsGuiProgram) {
  ExpectWindowsGuiProgram(bytes_, Headers(), IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
}
#else
TEST_F(Executable, IsA32BitWindowsGuiProgram) {
  ExpectWindowsGuiProgram(bytes_, Headers(), IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
}
#endif

TEST_F(Executable, ImportsOnlyDllsEveryWindowsHas) {
  // SHLWAPI.DLL, the shell's light API (the file associations), is part of every Windows since
  // 2000, as SHELL32.DLL is.
  const std::set<std::string> everyWindowsHas{"KERNEL32.DLL", "USER32.DLL",   "GDI32.DLL",
                                              "COMDLG32.DLL", "ADVAPI32.DLL", "OLE32.DLL",
                                              "OLEAUT32.DLL", "SHELL32.DLL",  "SHLWAPI.DLL",
                                              "MSVCRT.DLL",   "COMCTL32.DLL"};
  const std::set<std::string> imported = ImportedDlls();
  ASSERT_TRUE(imported.count("KERNEL32.DLL")) << "the import table was not read";
  for (const std::string& dll : imported) EXPECT_TRUE(everyWindowsHas.count(dll)) << dll;
}

// The program's resources, read from the file as Windows Explorer would.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = ::LoadLibraryExA(ExecutablePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr) << ::GetLastError();
  }
  void TearDown() override { ::FreeLibrary(module_); }

  std::string Resource(const char* type, const char* name) const {
    HRSRC found = ::FindResourceA(module_, name, type);
    if (!found) return {};
    const char* data = static_cast<const char*>(::LockResource(::LoadResource(module_, found)));
    return std::string(data, ::SizeofResource(module_, found));
  }

  std::string String(UINT id) const {
    std::string text(1024, '\0');
    text.resize(size_t(::LoadStringA(module_, id, text.data(), int(text.size()))));
    return text;
  }

  HMODULE module_ = nullptr;
};

// The words of the message when OLE cannot start, and of the About entry in the system menu.
TEST_F(Resources, SaysWhyOleFailedAndNamesTheSystemMenusAboutEntry) {
  EXPECT_EQ(String(IDP_OLE_FAILED),
            "OLE initialization failed.  Make sure that the OLE libraries are the correct version.");
  EXPECT_EQ(String(IDS_ABOUT_ENTRY), "&About...");
}

// Each item of the menu as "Popup/Item=id", "Popup/-" for a separator, in order.
std::vector<std::string> MenuItems(HMENU menu, const std::string& popup = "") {
  std::vector<std::string> items;
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    if (!::GetMenuItemInfoW(menu, UINT(position), TRUE, &info)) continue;  // the text's length
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = text.data();
    info.cch = UINT(text.size());
    if (!::GetMenuItemInfoW(menu, UINT(position), TRUE, &info)) continue;
    text.resize(info.cch);
    std::string name;
    for (wchar_t c : text) name += char(c);  // the menu's texts are ASCII
    if (info.hSubMenu) {
      for (std::string& item : MenuItems(info.hSubMenu, name + "/")) items.push_back(item);
    } else {
      items.push_back(popup + ((info.fType & MFT_SEPARATOR) ? "-" : name + "=" + std::to_string(info.wID)));
    }
  }
  return items;
}

// "Export M3U..." comes after "Import *.m3u file", the Edit menu between File and List (Undo
// and Redo first), the List menu between it and Help, the choice of player right after Play
// All and the list's order after them; every older item keeps its id and order.
TEST_F(Resources, MenuHoldsEveryCommandOnceInItsPlace) {
  HMENU menu = ::LoadMenuW(module_, MAKEINTRESOURCEW(IDR_PLAYLIST_MENU));
  ASSERT_NE(menu, nullptr) << ::GetLastError();
  EXPECT_EQ(MenuItems(menu),
            (std::vector<std::string>{
                "&File/&Open mp3.txt\tCtrl+O=32776", "&File/Reopen &Last Playlist=32800",
                "&File/&Save mp3.txt\tCtrl+S=32777",
                "&File/-", "&File/&Import *.m3u file\tCtrl+I=32778",
                "&File/&Export M3U...\tCtrl+E=32781", "&File/-", "&File/&Quit=32779",
                "&Edit/&Undo\tCtrl+Z=32833", "&Edit/&Redo\tCtrl+Y=32834", "&Edit/-",
                "&Edit/Cu&t\tCtrl+X=32830", "&Edit/&Copy\tCtrl+C=32831",
                "&Edit/&Paste\tCtrl+V=32832",
                "&List/Remove &Missing Files=32790", "&List/Remove &Duplicates=32791",
                "&List/&Find Moved Files...=32792", "&List/-", "&List/&Play All=32793",
                "&List/Play in &Windows Media Player=32850", "&List/-",
                "&List/&Keep Sorted=32794", "&List/Move &Up\tAlt+Up=32795",
                "&List/Move Dow&n\tAlt+Down=32796", "&List/&Sort=32797", "&List/S&huffle=32798",
                "&Help/&About...=32780"}));
  ::DestroyMenu(menu);
}

// An image for every size Windows shows the icon at, from the small icon at 100 % to
// Explorer's largest view; each at 32 bits, the 256 px one compressed as PNG.
TEST_F(Resources, IconHoldsAnImageForEveryScale) {
  std::string group = Resource(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(IDI_APPICON));
  const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  ASSERT_EQ(size_t(At<WORD>(group, 4)), std::size(sizes)) << "images in the icon";
  ASSERT_GE(group.size(), 6u + 14u * std::size(sizes));
  for (size_t i = 0; i < std::size(sizes); ++i) {
    const int size = sizes[i];
    SCOPED_TRACE(std::to_string(size) + " px");
    const size_t entry = 6 + 14 * i;
    EXPECT_EQ(At<BYTE>(group, entry), size % 256);      // width, 0 for 256
    EXPECT_EQ(At<BYTE>(group, entry + 1), size % 256);  // height
    EXPECT_EQ(At<WORD>(group, entry + 6), 32);          // bits per pixel
    std::string image = Resource(MAKEINTRESOURCEA(3) /* RT_ICON */, MAKEINTRESOURCEA(At<WORD>(group, entry + 12)));
    if (size == 256) {
      ASSERT_EQ(image.substr(0, 8), "\x89PNG\r\n\x1a\n");
      // IHDR's width and height, big-endian.
      EXPECT_EQ(image.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));
      continue;
    }
    auto header = At<BITMAPINFOHEADER>(image, 0);
    EXPECT_EQ(header.biWidth, size);
    EXPECT_EQ(header.biHeight, 2 * size);  // the colour image and its mask
    EXPECT_EQ(header.biBitCount, 32);
  }
}

// A window takes the icon at the size of its DPI: each size comes whole, those the icon has
// no image for (28, 56, 96 and 128 px, at 175 % and above) made from a larger image.
TEST_F(Resources, IconLoadsAtEverySizeAWindowAsksFor) {
  for (int size : {16, 20, 24, 28, 32, 40, 48, 56, 64, 96, 128, 256}) {
    SCOPED_TRACE(std::to_string(size) + " px");
    const afx::UniqueIcon icon = afx::LoadSizedIcon(module_, IDI_APPICON, size);
    ICONINFO info{};
    ASSERT_TRUE(icon && ::GetIconInfo(icon.Get(), &info));
    BITMAP mask{};
    ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_EQ(mask.bmWidth, size);
  }
  EXPECT_FALSE(afx::LoadSizedIcon(module_, IDI_APPICON + 1, 32)) << "an icon the program has not";
}

// The banner drawn for 100, 125, 150 and 200 %, so that the window never enlarges it.
TEST_F(Resources, BannerIsDrawnForFourScalesAt24Bits) {
  struct Picture {
    int id, width, height;
  };
  for (const Picture& picture : {Picture{IDB_BANNER, 460, 61}, Picture{IDB_BANNER_125, 575, 76},
                                 Picture{IDB_BANNER_150, 690, 92}, Picture{IDB_BANNER_200, 920, 122}}) {
    SCOPED_TRACE("bitmap " + std::to_string(picture.id));
    auto header = At<BITMAPINFOHEADER>(Resource(MAKEINTRESOURCEA(2) /* RT_BITMAP */, MAKEINTRESOURCEA(picture.id)), 0);
    EXPECT_EQ(header.biWidth, picture.width);
    EXPECT_EQ(std::abs(header.biHeight), picture.height);
    EXPECT_EQ(header.biBitCount, 24);
  }
}

// The font a dialog template names, which its window and controls are drawn in.
struct TemplateFont {
  bool extended = false;
  DWORD style = 0;
  WORD points = 0;
  std::wstring face;
};
TemplateFont FontOf(const std::string& dialog) {
  TemplateFont font;
  font.extended = At<WORD>(dialog, 2) == 0xFFFF;  // DLGTEMPLATEEX's signature
  if (!font.extended) return font;
  font.style = At<DWORD>(dialog, 12);
  size_t at = 26;  // past the header and the controls' count, position and size
  const auto skipNameOrOrdinal = [&] {
    if (At<WORD>(dialog, at) == 0xFFFF) {
      at += 4;
      return;
    }
    while (At<WORD>(dialog, at) != 0 && at < dialog.size()) at += 2;
    at += 2;
  };
  skipNameOrOrdinal();  // menu
  skipNameOrOrdinal();  // window class
  skipNameOrOrdinal();  // caption
  font.points = At<WORD>(dialog, at);
  at += 6;  // points, weight, italic, character set
  for (WORD c; (c = At<WORD>(dialog, at)) != 0 && at < dialog.size(); at += 2) font.face += wchar_t(c);
  return font;
}

// Both dialogs use the shell's dialog font, which scales as text does: extended templates
// with DS_SHELLFONT and 8-point "MS Shell Dlg 2".
TEST_F(Resources, DialogsUseTheShellFont) {
  for (int id : {IDD_PLAYLIST_DIALOG, IDD_ABOUT}) {
    SCOPED_TRACE("dialog " + std::to_string(id));
    const TemplateFont font = FontOf(Resource(MAKEINTRESOURCEA(5) /* RT_DIALOG */, MAKEINTRESOURCEA(id)));
    ASSERT_TRUE(font.extended);
    EXPECT_EQ(font.style & DS_SHELLFONT, DWORD(DS_SHELLFONT));
    EXPECT_EQ(font.style & DS_3DLOOK, 0u);
    EXPECT_EQ(font.points, 8);
    EXPECT_EQ(font.face, L"MS Shell Dlg 2");
  }
}

TEST_F(Resources, ManifestAsksForNoElevation) {
  std::string manifest = Resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("supportedOS"), std::string::npos);
}

// Windows 10 and 11 lift the limit of 260 characters for a program that says it takes longer
// paths, where the machine allows them.
TEST_F(Resources, ManifestDeclaresLongPathAwareness) {
  const std::string manifest = Resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
  const size_t settings = manifest.find("<windowsSettings");
  const size_t aware = manifest.find(
      "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
      "</longPathAware>");
  ASSERT_NE(aware, std::string::npos) << manifest;
  EXPECT_LT(settings, aware) << manifest;
  EXPECT_GT(manifest.find("</windowsSettings>", aware), aware) << manifest;
  EXPECT_NE(manifest.rfind("<application xmlns=\"urn:schemas-microsoft-com:asm.v3\"", settings),
            std::string::npos)
      << manifest;
}

// The themed controls, and the program's own drawing at each monitor's scale: PerMonitorV2
// where Windows knows it (10 1703 and later), per monitor or system-wide before.
TEST_F(Resources, ManifestAsksForCommonControls6AndEachMonitorsScale) {
  std::string manifest = Resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
  const std::string program = "name=\"Orvelle\" version=\"1.0.0.0\" " + kManifestProcessor;
  const std::string processor = kManifestProcessor + " publicKeyToken=\"6595b64144ccf1df\"";
  for (const char* wanted :
       {program.c_str(), "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", processor.c_str(),
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
        "PerMonitor</dpiAwareness>"})
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
}

// Every setting in one asm.v3 application element: where there are two, some versions of
// Windows read only the first.
TEST_F(Resources, ManifestHasOneApplicationElement) {
  const std::string manifest = Resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
  const std::string element = "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\"";
  const size_t first = manifest.find(element);
  ASSERT_NE(first, std::string::npos) << manifest;
  EXPECT_EQ(manifest.find(element, first + 1), std::string::npos) << manifest;
}

// Version 1.0.0.0, in numbers and in the texts Explorer's Details show.
TEST(VersionRecord, IsVersion1InEnglishAustralia) {
  const std::string path = ExecutablePath();
  DWORD unused = 0;
  std::vector<char> record(::GetFileVersionInfoSizeA(path.c_str(), &unused));
  ASSERT_FALSE(record.empty());
  ASSERT_TRUE(::GetFileVersionInfoA(path.c_str(), 0, DWORD(record.size()), record.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(::VerQueryValueA(record.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(::VerQueryValueA(record.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &size));
  ASSERT_EQ(size, 4u);
  EXPECT_EQ(translation[0], 0x0C09);
  EXPECT_EQ(translation[1], 1200);

  for (const char* field : {"FileVersion", "ProductVersion"}) {
    char* text = nullptr;
    ASSERT_TRUE(::VerQueryValueA(record.data(), (std::string("\\StringFileInfo\\0C0904B0\\") + field).c_str(),
                                 reinterpret_cast<void**>(&text), &size)) << field;
    EXPECT_STREQ(text, "1.0.0.0") << field;
  }
}

}  // namespace
