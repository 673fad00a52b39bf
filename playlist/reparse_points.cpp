#include "reparse_points.h"

namespace orvelle {
namespace {

// A Unix socket, pipe or device that a Linux subsystem keeps: a name without music in it, and
// one a player could wait on for ever.
bool IsSpecialFile(uint32_t tag) {
  return tag == reparse_tag::kAfUnix || tag == reparse_tag::kLxFifo ||
         tag == reparse_tag::kLxChr || tag == reparse_tag::kLxBlk;
}

}  // namespace

WalkStep WalkStepFor(uint32_t attributes, uint32_t reparseTag) {
  if (attributes & kAttributeReparsePoint) {
    // Tag 0 is no tag Windows gives: a file system that does not say where the name leads.
    if (reparseTag == 0 || (reparseTag & reparse_tag::kNameSurrogateBit)) return WalkStep::kSkip;
    if (IsSpecialFile(reparseTag)) return WalkStep::kSkip;
  }
  if (!(attributes & kAttributeDirectory)) return WalkStep::kOfferFile;
  constexpr uint32_t kSystemsOwn = kAttributeHidden | kAttributeSystem;
  return (attributes & kSystemsOwn) == kSystemsOwn ? WalkStep::kSkip : WalkStep::kEnterFolder;
}

}  // namespace orvelle
