#include "message_font_template.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "dpi.h"

namespace afx {
namespace {

// DLGTEMPLATEEX up to its variable parts.
#pragma pack(push, 1)
struct ExtendedHeader {
  WORD version;
  WORD signature;
  DWORD helpId;
  DWORD exStyle;
  DWORD style;
  WORD items;
  short x, y, cx, cy;
};
#pragma pack(pop)

// The size of a sz_Or_Ord field at `at`: 0x0000, 0xFFFF and an ordinal, or a text and its NUL.
size_t FieldSize(const BYTE* at, const BYTE* end) {
  if (at + sizeof(WORD) > end) return 0;
  WORD first;
  std::memcpy(&first, at, sizeof first);
  if (first == 0xFFFF) return 2 * sizeof(WORD);
  for (const BYTE* unit = at; unit + sizeof(WORD) <= end; unit += sizeof(WORD))
    if (unit[0] == 0 && unit[1] == 0) return size_t(unit - at) + sizeof(WORD);
  return 0;
}

struct MessageFont {
  WORD points;
  WORD weight;
  BYTE italic;
  BYTE charset;
  std::wstring face;
};

bool ReadMessageFont(MessageFont& font) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
  const LOGFONTW& message = metrics.lfMessageFont;
  if (message.lfFaceName[0] == L'\0' || message.lfHeight == 0) return false;
  // The metrics are at the system's DPI; a template's font is in whole points, and a half
  // rounds down: a font of 8.25 points (11 pixels at 96 DPI) scaled to 144 DPI is 17 pixels,
  // 8.5 points, and stays the 8 it is at 96.
  const int height = message.lfHeight < 0 ? -message.lfHeight : message.lfHeight;
  const int dpi = int(SystemDpi());
  font.points = WORD((height * 72 + dpi / 2 - 1) / dpi);
  font.weight = WORD(message.lfWeight);
  font.italic = message.lfItalic ? 1 : 0;
  font.charset = message.lfCharSet;
  font.face = message.lfFaceName;
  return font.points > 0;
}

void Append(std::vector<BYTE>& to, const void* bytes, size_t size) {
  const BYTE* from = static_cast<const BYTE*>(bytes);
  to.insert(to.end(), from, from + size);
}

}  // namespace

std::vector<BYTE> TemplateInMessageFont(HINSTANCE module, UINT templateId) {
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
  const HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
  const BYTE* begin = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
  if (!begin) return {};
  const BYTE* end = begin + ::SizeofResource(module, found);
  ExtendedHeader header;
  if (size_t(end - begin) < sizeof header) return {};
  std::memcpy(&header, begin, sizeof header);
  if (header.version != 1 || header.signature != 0xFFFF || !(header.style & DS_SETFONT)) return {};
  MessageFont font;
  if (!ReadMessageFont(font)) return {};

  // Menu, class and title, then the font: its size, weight, italic, charset and face.
  const BYTE* at = begin + sizeof header;
  for (int field = 0; field < 3; ++field) {
    const size_t size = FieldSize(at, end);
    if (size == 0) return {};
    at += size;
  }
  const BYTE* fontBegins = at;
  at += 2 * sizeof(WORD) + 2;
  const size_t face = FieldSize(at, end);
  if (face == 0) return {};
  at += face;
  // The items follow on a DWORD boundary, each aligned on its own from the template's start.
  const size_t itemsBegin = (size_t(at - begin) + 3) & ~size_t(3);
  if (itemsBegin > size_t(end - begin)) return {};

  std::vector<BYTE> changed(begin, fontBegins);
  Append(changed, &font.points, sizeof font.points);
  Append(changed, &font.weight, sizeof font.weight);
  changed.push_back(font.italic);
  changed.push_back(font.charset);
  Append(changed, font.face.c_str(), (font.face.size() + 1) * sizeof(wchar_t));
  while (changed.size() % 4 != 0) changed.push_back(0);
  changed.insert(changed.end(), begin + itemsBegin, end);
  return changed;
}

}  // namespace afx
