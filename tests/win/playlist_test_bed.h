// The playlist in a list box like the main window's, a folder for its files, a judge of its order.
#pragma once

#include "control_order.h"
#include "tests/support/test_files.h"
#include "window/list/playlist_box.h"

namespace orvelle::test {

class PlaylistTestBed : public ControlOrder {
 protected:
  void SetUp() override {
    ControlOrder::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(lists_.Make(list_));
  }

  static int TopIndex(const CListBox& list) { return int(list.SendMessage(LB_GETTOPINDEX)); }
  static int CaretIndex(const CListBox& list) { return int(list.SendMessage(LB_GETCARETINDEX)); }

  CListBox list_;
  PlaylistBox playlist_{list_};
  TemporaryFolder folder_;
};

}  // namespace orvelle::test
