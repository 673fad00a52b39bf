// What the walk through a folder tree does with each name a folder lists, by its attributes and
// reparse tag. Only a name surrogate (a symbolic link, a junction, a mount point) leads
// elsewhere; every other reparse point (a cloud file or folder, a deduplicated or compressed
// file) is an ordinary file or folder whose data a file system filter keeps in its own way.
#pragma once

#include <cstdint>

namespace orvelle {

// The file attributes that decide, as Windows numbers them.
inline constexpr uint32_t kAttributeHidden = 0x00000002;
inline constexpr uint32_t kAttributeSystem = 0x00000004;
inline constexpr uint32_t kAttributeDirectory = 0x00000010;
inline constexpr uint32_t kAttributeReparsePoint = 0x00000400;

// The reparse tags Windows gives (the tag of a name as FindFirstFile lists it).
namespace reparse_tag {
inline constexpr uint32_t kMountPoint = 0xA0000003;  // junctions and mounted volumes
inline constexpr uint32_t kHsm = 0xC0000004;
inline constexpr uint32_t kHsm2 = 0x80000006;
inline constexpr uint32_t kSis = 0x80000007;
inline constexpr uint32_t kWim = 0x80000008;
inline constexpr uint32_t kCsv = 0x80000009;
inline constexpr uint32_t kDfs = 0x8000000A;
inline constexpr uint32_t kSymlink = 0xA000000C;
inline constexpr uint32_t kDfsr = 0x80000012;
inline constexpr uint32_t kDedup = 0x80000013;
inline constexpr uint32_t kNfs = 0x80000014;
inline constexpr uint32_t kFilePlaceholder = 0x80000015;
inline constexpr uint32_t kWof = 0x80000017;  // files compressed by the system
inline constexpr uint32_t kWci = 0x80000018;
inline constexpr uint32_t kWci1 = 0x90001018;
inline constexpr uint32_t kGlobalReparse = 0xA0000019;
inline constexpr uint32_t kCloud = 0x9000001A;  // OneDrive and other cloud files
// kCloud1 to kCloudF: kCloud with 1 to 0xF in bits 12-15.
inline constexpr uint32_t kCloud1 = 0x9000101A;
inline constexpr uint32_t kCloudF = 0x9000F01A;
inline constexpr uint32_t kAppExecLink = 0x8000001B;
inline constexpr uint32_t kProjFs = 0x9000001C;
inline constexpr uint32_t kLxSymlink = 0xA000001D;
inline constexpr uint32_t kStorageSync = 0x8000001E;
inline constexpr uint32_t kWciTombstone = 0xA000001F;
inline constexpr uint32_t kUnhandled = 0x80000020;
inline constexpr uint32_t kOneDrive = 0x80000021;
inline constexpr uint32_t kProjFsTombstone = 0xA0000022;
inline constexpr uint32_t kAfUnix = 0x80000023;
inline constexpr uint32_t kLxFifo = 0x80000024;
inline constexpr uint32_t kLxChr = 0x80000025;
inline constexpr uint32_t kLxBlk = 0x80000026;
inline constexpr uint32_t kWciLink1 = 0xA0001027;

// The bit that makes a tag a name surrogate: the name stands for another file or folder.
inline constexpr uint32_t kNameSurrogateBit = 0x20000000;
}  // namespace reparse_tag

enum class WalkStep {
  kSkip,         // a link, a socket or device, a reparse point the file system gives no tag, or
                 // a folder of the system's own (hidden and system)
  kEnterFolder,  // list it as well
  kOfferFile,    // a file, whose name decides whether it is added
};

// The step for a listed name with these attributes and, when it is a reparse point, this tag.
// Neither the name nor the data is looked at: a cloud file is offered by its name alone. A
// folder both hidden and system is the system's own ($RECYCLE.BIN, System Volume Information
// at a drive's root), never music: a file with both is still offered.
WalkStep WalkStepFor(uint32_t attributes, uint32_t reparseTag);

}  // namespace orvelle
