// Keeping a list box's horizontal extent as wide as its widest entry.
#pragma once

#include <memory>
#include <string_view>

#include "list_box.h"
#include "text_widths.h"

namespace afx {

// The list scrolls sideways as far as its widest entry needs, in its own font, whatever puts
// entries in or takes them out: the list tells this of every change. Each new entry's width
// is summed from its characters' widths; the widest is measured by the system as well; only
// taking out the one widest entry makes it look at every entry again (once drawing comes back,
// when drawing is held).
class HorizontalExtent {
 public:
  explicit HorizontalExtent(const CListBox& list) : list_(list) {}

  // After the text went in.
  void Added(std::wstring_view text);
  // Before the entry at the index goes, and once it has gone.
  void Removing(int index);
  void Removed();
  // Before the list loses every entry, one at a time: nothing is measured until it is empty.
  void Emptying();
  // After the list was emptied.
  void Cleared();
  // While the list's drawing is held back, the extent waits too: setting it shows or hides
  // the scroll bar at once, which costs more than all the rest.
  void RedrawHeld(bool held);
  // After the list's font changed (a new DPI brings a new font): every entry measured again.
  void FontChanged();

  // What the extent is, or was last set to: the widest entry and a space, 0 for no entry.
  int Extent() const { return extent_; }

 private:
  TextWidths& Widths();
  void MeasureAll();
  void Set(int extent);

  const CListBox& list_;
  std::unique_ptr<TextWidths> widths_;  // made when first needed, and again for a new font
  int widest_ = 0;       // the widest entry's width as summed
  int widestCount_ = 0;  // how many entries are that wide
  int widestMeasured_ = 0;
  int removing_ = -1;    // the width of the entry on its way out
  int extent_ = 0;       // as last set
  int wanted_ = 0;       // as the entries need it
  bool held_ = false;
  bool stale_ = false;   // the widest went while drawing was held
  bool emptying_ = false;
  std::wstring text_;    // room for an entry read from the list
};

}  // namespace afx
