// The sentences of the playlist commands that need the system or the window's types: the
// folder "Play All" writes its playlists in, and what a drop could not read as the drop gives
// it. The rest are tested natively (tests/native/sentences_test.cpp).
#include "window/main/user_messages.h"

#include <gtest/gtest.h>

#include "platform/temporary_playlists.h"

namespace orvelle {
namespace {

// A failed call that brings its own text, which the messages are expected to show in place of the
// number 5.
const Outcome kDenied = Outcome::FailedCall(5, L"Access is denied.");

TEST(UserMessages, PlayAllSaysWhereItsPlaylistCouldNotBeWrittenOrWhyThePlayerDidNotStart) {
  const std::wstring notWritten = PlayAllFailedMessage({kDenied, {}});
  const std::wstring folder = TemporaryPlaylistFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(notWritten,
            L"The list was not played.\n\nIts playlist for the player could not be written in \"" +
                folder + L"\": Access is denied.");
  EXPECT_NE(folder.find(L"Orvelle plays"), std::wstring::npos) << folder.c_str();

  EXPECT_EQ(PlayAllFailedMessage({Outcome::Success(), {L"C:\\Players\\p.exe", kDenied}}),
            L"The player could not be started.\n\n"
            L"The player C:\\Players\\p.exe could not be started: Access is denied.");
}

TEST(UserMessages, ADropSaysItsFilesAndThenItsFoldersAsTheDropGivesThem) {
  const Outcome kGone = Outcome::FailedCall(3, L"The system cannot find the path specified.");
  EXPECT_EQ(DropNotReadMessage({{L"C:\\a.m3u", kDenied}, {L"C:\\b.txt", kGone}},
                               {{L"C:\\Locked", kDenied}, {L"D:\\Gone", kGone}}),
            L"The file \"C:\\a.m3u\" could not be opened.\n\nAccess is denied.\n\n"
            L"The file \"C:\\b.txt\" could not be opened.\n\n"
            L"The system cannot find the path specified.\n\n"
            L"2 folders could not be read; what they hold is not in the list.\n\n"
            L"\"C:\\Locked\": Access is denied.\n"
            L"\"D:\\Gone\": The system cannot find the path specified.");
  EXPECT_EQ(DropNotReadMessage({}, {}), L"");
}

}  // namespace
}  // namespace orvelle
