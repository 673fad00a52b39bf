// The working list's reader on any bytes: it never reads outside them, and what it reads is
// written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "playlist/kept_list.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<orvelle::KeptList> list = orvelle::ReadKeptList(bytes);
  if (list) {
    FUZZ_REQUIRE(orvelle::KeptListBytes(orvelle::EntryBlocks(list->entries), list->selected) == bytes);
  }
  return 0;
}
