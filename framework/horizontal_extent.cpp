/*
 * Tracks the widest entry's width and how many entries share it, so that most changes need no look
 * at the whole list. Added raises the pair, Removing and Removed lower it, and MeasureAll rebuilds
 * it. Set passes the result to the list box unless drawing is held.
 */
#include "horizontal_extent.h"

#include <algorithm>
#include <utility>

namespace afx {

TextWidths& HorizontalExtent::Widths() {
  if (!widths_) widths_ = std::make_unique<TextWidths>(list_.m_hWnd);
  return *widths_;
}

void HorizontalExtent::Added(std::wstring_view text) {
  if (stale_ || emptying_) return;  // every entry is measured once drawing comes back
  const int width = Widths().Width(text);
  if (width < widest_) return;
  if (width == widest_) {
    ++widestCount_;
    return;
  }
  // With a widest of 100, another 100 only raises the count to 2, while a 120 makes it 120 with a
  // count of 1.
  widest_ = width;
  widestCount_ = 1;
  // The sum leaves out what the system adds for some fonts (overhangs, kerning).
  widestMeasured_ = std::max(width, Widths().Measured(text));
  Set(widestMeasured_ + Widths().SpaceWidth());
}

void HorizontalExtent::Removing(int index) {
  if (stale_ || emptying_) return;
  // The text can be read only while the entry is still there, so its width waits in removing_ for
  // Removed; -1 makes Removed do nothing.
  list_.GetText(index, text_);
  removing_ = index < 0 || index >= list_.GetCount() ? -1 : Widths().Width(text_);
}

void HorizontalExtent::Removed() {
  const int width = std::exchange(removing_, -1);
  if (width != widest_ || width < 0) return;
  if (--widestCount_ > 0) return;
  // While drawing is held, entries often go by the thousand: measured once, when it comes back.
  if (held_) stale_ = true;
  else MeasureAll();
}

void HorizontalExtent::Emptying() { emptying_ = true; }

void HorizontalExtent::Cleared() {
  stale_ = emptying_ = false;
  widest_ = widestCount_ = widestMeasured_ = 0;
  Set(0);
}

void HorizontalExtent::FontChanged() {
  // The cached widths belong to the old font; Widths makes new ones on the next use.
  widths_.reset();
  MeasureAll();
}

void HorizontalExtent::MeasureAll() {
  stale_ = false;
  widest_ = widestCount_ = widestMeasured_ = 0;
  const int count = list_.GetCount();
  if (count <= 0) {
    Set(0);
    return;
  }
  int widestIndex = 0;
  for (int i = 0; i < count; ++i) {
    list_.GetText(i, text_);
    const int width = Widths().Width(text_);
    // Widths 40, 90, 90 give a widest of 90, a count of 2 and index 1, the first of the equals.
    if (width > widest_) {
      widest_ = width;
      widestCount_ = 1;
      widestIndex = i;
    } else if (width == widest_) {
      ++widestCount_;
    }
  }
  list_.GetText(widestIndex, text_);
  widestMeasured_ = std::max(widest_, Widths().Measured(text_));
  Set(widestMeasured_ + Widths().SpaceWidth());
}

void HorizontalExtent::RedrawHeld(bool held) {
  held_ = held;
  if (held_) return;
  if (std::exchange(stale_, false)) MeasureAll();
  else Set(wanted_);
}

void HorizontalExtent::Set(int extent) {
  // Recorded even while held, so RedrawHeld can send the latest value once drawing returns.
  wanted_ = extent;
  if (held_ || extent == extent_) return;
  extent_ = extent;
  list_.SendMessage(LB_SETHORIZONTALEXTENT, WPARAM(extent));
}

}  // namespace afx
