// The walk's rule for each listed name, with the attributes and the tags, as numbers, that
// Windows gives them.
#include "playlist/reparse_points.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace orvelle {
namespace {

constexpr uint32_t kFile = 0x20;     // FILE_ATTRIBUTE_ARCHIVE, as an ordinary file has it
constexpr uint32_t kFolder = 0x10;   // FILE_ATTRIBUTE_DIRECTORY
constexpr uint32_t kReparse = 0x400;  // FILE_ATTRIBUTE_REPARSE_POINT
// A cloud file not on this computer: offline, pinned nowhere, fetched when its data is read.
constexpr uint32_t kCloudOnly = 0x00001000 | 0x00400000 | 0x00000200;  // offline, recall, sparse

struct StepCase {
  const char* what;
  uint32_t attributes;
  uint32_t tag;
  WalkStep step;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class WalkStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(WalkStepTest, FollowsOnlyWhatIsNoNameSurrogate) {
  EXPECT_EQ(WalkStepFor(GetParam().attributes, GetParam().tag), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(
    ListedNames, WalkStepTest,
    testing::Values(
        // Neither a reparse point: the tag field means nothing then.
        StepCase{"file", kFile, 0, WalkStep::kOfferFile},
        StepCase{"folder", kFolder, 0, WalkStep::kEnterFolder},
        StepCase{"file with a stray tag", kFile, 0xA000000C, WalkStep::kOfferFile},
        StepCase{"folder with a stray tag", kFolder | 0x1, 0xA0000003, WalkStep::kEnterFolder},
        // The system's own folders at a drive's root are hidden and system; either alone is
        // the user's choice to hide a folder, still music.
        StepCase{"recycle bin", kFolder | 0x2 | 0x4, 0, WalkStep::kSkip},
        StepCase{"system volume information, read-only", kFolder | 0x1 | 0x2 | 0x4, 0, WalkStep::kSkip},
        StepCase{"hidden folder", kFolder | 0x2, 0, WalkStep::kEnterFolder},
        StepCase{"system folder", kFolder | 0x4, 0, WalkStep::kEnterFolder},
        StepCase{"hidden system file", kFile | 0x2 | 0x4, 0, WalkStep::kOfferFile},
        StepCase{"hidden system cloud folder", kFolder | kReparse | 0x2 | 0x4, 0x9000001A, WalkStep::kSkip},
        // Name surrogates lead elsewhere, to a file or a folder.
        StepCase{"symbolic link to a folder", kFolder | kReparse, 0xA000000C, WalkStep::kSkip},
        StepCase{"symbolic link to a file", kFile | kReparse, 0xA000000C, WalkStep::kSkip},
        StepCase{"junction", kFolder | kReparse, 0xA0000003, WalkStep::kSkip},
        StepCase{"mounted volume", kFolder | kReparse | 0x4, 0xA0000003, WalkStep::kSkip},
        StepCase{"Linux symbolic link", kFile | kReparse, 0xA000001D, WalkStep::kSkip},
        StepCase{"global reparse point", kFolder | kReparse, 0xA0000019, WalkStep::kSkip},
        StepCase{"container link", kFolder | kReparse, 0xA0001027, WalkStep::kSkip},
        StepCase{"container tombstone", kFile | kReparse, 0xA000001F, WalkStep::kSkip},
        StepCase{"projected tombstone", kFile | kReparse, 0xA0000022, WalkStep::kSkip},
        StepCase{"unknown name surrogate", kFolder | kReparse, 0xA0007777, WalkStep::kSkip},
        // Cloud files and folders, in every variant of the tag, downloaded or not.
        StepCase{"cloud folder", kFolder | kReparse, 0x9000001A, WalkStep::kEnterFolder},
        StepCase{"cloud file on the disk", kFile | kReparse, 0x9000001A, WalkStep::kOfferFile},
        StepCase{"cloud file in the cloud only", kFile | kReparse | kCloudOnly, 0x9000001A,
                 WalkStep::kOfferFile},
        StepCase{"cloud folder, tag 1", kFolder | kReparse, 0x9000101A, WalkStep::kEnterFolder},
        StepCase{"cloud file, tag 3", kFile | kReparse, 0x9000301A, WalkStep::kOfferFile},
        StepCase{"cloud folder, tag F", kFolder | kReparse, 0x9000F01A, WalkStep::kEnterFolder},
        StepCase{"cloud file, tag F", kFile | kReparse | kCloudOnly, 0x9000F01A, WalkStep::kOfferFile},
        StepCase{"OneDrive's own", kFolder | kReparse, 0x80000021, WalkStep::kEnterFolder},
        // Data a filter keeps elsewhere or in another form.
        StepCase{"deduplicated file", kFile | kReparse | 0x200, 0x80000013, WalkStep::kOfferFile},
        StepCase{"compressed by the system", kFile | kReparse, 0x80000017, WalkStep::kOfferFile},
        StepCase{"storage sync folder", kFolder | kReparse, 0x8000001E, WalkStep::kEnterFolder},
        StepCase{"storage managed", kFile | kReparse, 0xC0000004, WalkStep::kOfferFile},
        StepCase{"storage managed 2", kFile | kReparse, 0x80000006, WalkStep::kOfferFile},
        StepCase{"single instance", kFile | kReparse, 0x80000007, WalkStep::kOfferFile},
        StepCase{"image backed", kFile | kReparse, 0x80000008, WalkStep::kOfferFile},
        StepCase{"cluster volume", kFolder | kReparse, 0x80000009, WalkStep::kEnterFolder},
        StepCase{"DFS folder", kFolder | kReparse, 0x8000000A, WalkStep::kEnterFolder},
        StepCase{"DFS replicated", kFolder | kReparse, 0x80000012, WalkStep::kEnterFolder},
        StepCase{"NFS file", kFile | kReparse, 0x80000014, WalkStep::kOfferFile},
        StepCase{"placeholder", kFile | kReparse, 0x80000015, WalkStep::kOfferFile},
        StepCase{"container file", kFile | kReparse, 0x80000018, WalkStep::kOfferFile},
        StepCase{"container folder", kFolder | kReparse, 0x90001018, WalkStep::kEnterFolder},
        StepCase{"projected folder", kFolder | kReparse, 0x9000001C, WalkStep::kEnterFolder},
        StepCase{"unhandled", kFile | kReparse, 0x80000020, WalkStep::kOfferFile},
        StepCase{"app execution alias", kFile | kReparse, 0x8000001B, WalkStep::kOfferFile},
        StepCase{"unknown other tag", kFolder | kReparse, 0x80007777, WalkStep::kEnterFolder},
        // Names with no music in them, that a player could wait on for ever.
        StepCase{"Unix socket", kFile | kReparse, 0x80000023, WalkStep::kSkip},
        StepCase{"Linux pipe", kFile | kReparse, 0x80000024, WalkStep::kSkip},
        StepCase{"Linux character device", kFile | kReparse, 0x80000025, WalkStep::kSkip},
        StepCase{"Linux block device", kFile | kReparse, 0x80000026, WalkStep::kSkip},
        // A reparse point whose tag the file system does not give.
        StepCase{"folder without a tag", kFolder | kReparse, 0, WalkStep::kSkip},
        StepCase{"file without a tag", kFile | kReparse, 0, WalkStep::kSkip}),
    [](const testing::TestParamInfo<StepCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace orvelle
