// The built Orvelle.exe as a Windows user receives it: a 32-bit GUI program that needs no
// DLL beyond those every Windows has, carrying its version record, manifest and resources.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "res/resource.h"
#include "test_files.h"

namespace {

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

  const IMAGE_NT_HEADERS32 Headers() const {
    return At<IMAGE_NT_HEADERS32>(bytes_, At<IMAGE_DOS_HEADER>(bytes_, 0).e_lfanew);
  }

  size_t FileOffsetOf(DWORD rva) const {
    const IMAGE_NT_HEADERS32 headers = Headers();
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

TEST_F(Executable, IsA32BitWindowsGuiProgram) {
  ASSERT_GT(bytes_.size(), 4096u);
  ASSERT_EQ(At<IMAGE_DOS_HEADER>(bytes_, 0).e_magic, IMAGE_DOS_SIGNATURE);
  const IMAGE_NT_HEADERS32 headers = Headers();
  EXPECT_EQ(headers.Signature, IMAGE_NT_SIGNATURE);
  EXPECT_EQ(headers.FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(headers.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_EQ(headers.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST_F(Executable, ImportsOnlyDllsEveryWindowsHas) {
  const std::set<std::string> everyWindowsHas{"KERNEL32.DLL", "USER32.DLL",   "GDI32.DLL",
                                              "COMDLG32.DLL", "ADVAPI32.DLL", "OLE32.DLL",
                                              "OLEAUT32.DLL", "SHELL32.DLL",  "MSVCRT.DLL"};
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

TEST_F(Resources, StringTable) {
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

// "Export M3U..." comes after "Import *.m3u file", the List menu between File and Help; every
// older item keeps its id and order.
TEST_F(Resources, MenuHoldsEveryCommandOnceInItsPlace) {
  HMENU menu = ::LoadMenuW(module_, MAKEINTRESOURCEW(IDR_PLAYLIST_MENU));
  ASSERT_NE(menu, nullptr) << ::GetLastError();
  EXPECT_EQ(MenuItems(menu), (std::vector<std::string>{
                                 "File/Open mp3.txt=32776", "File/Save mp3.txt=32777", "File/-",
                                 "File/Import *.m3u file=32778", "File/Export M3U...=32781",
                                 "File/-", "File/Quit=32779", "&List/Remove &Missing Files=32790",
                                 "&List/Remove &Duplicates=32791",
                                 "&List/&Find Moved Files...=32792", "&List/-",
                                 "&List/&Play All=32793", "Help/About...=32780"}));
  ::DestroyMenu(menu);
}

TEST_F(Resources, IconIsOne32By32ImageAt32Bits) {
  std::string group = Resource(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(IDI_APPICON));
  ASSERT_GE(group.size(), 6u + 14u);
  EXPECT_EQ(At<WORD>(group, 4), 1) << "images in the icon";
  EXPECT_EQ(At<BYTE>(group, 6), 32);       // width
  EXPECT_EQ(At<BYTE>(group, 7), 32);       // height
  EXPECT_EQ(At<WORD>(group, 6 + 6), 32);   // bits per pixel
  std::string image = Resource(MAKEINTRESOURCEA(3) /* RT_ICON */, MAKEINTRESOURCEA(At<WORD>(group, 6 + 12)));
  auto header = At<BITMAPINFOHEADER>(image, 0);
  EXPECT_EQ(header.biWidth, 32);
  EXPECT_EQ(header.biHeight, 64);  // the colour image and its mask
  EXPECT_EQ(header.biBitCount, 32);
}

TEST_F(Resources, BannerIs460By61At24Bits) {
  auto header = At<BITMAPINFOHEADER>(Resource(MAKEINTRESOURCEA(2) /* RT_BITMAP */, MAKEINTRESOURCEA(IDB_BANNER)), 0);
  EXPECT_EQ(header.biWidth, 460);
  EXPECT_EQ(std::abs(header.biHeight), 61);
  EXPECT_EQ(header.biBitCount, 24);
}

TEST_F(Resources, ManifestAsksForNoElevation) {
  std::string manifest = Resource(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
  EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("supportedOS"), std::string::npos);
}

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
    EXPECT_STREQ(text, "1, 0, 0, 0") << field;
  }
}

}  // namespace
