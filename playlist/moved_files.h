// Where the files of missing entries went: each found by its name among the files under a
// folder.
#pragma once

#include <cstddef>
#include <vector>

#include "duplicates.h"
#include "utf16.h"

namespace orvelle {

struct MovedFile {
  size_t missing;  // the index of the entry among the missing ones
  Utf16 path;      // the one file of its name
};

struct MovedFiles {
  std::vector<MovedFile> found;  // in the order of the missing entries
  size_t several = 0;            // entries whose name more than one file has
  size_t notFound = 0;           // entries whose name no file has
};

// For each missing entry, the file among `files` (full paths) of the same name, compared as
// Windows compares file names (through upper), when exactly one has it.
MovedFiles FindMovedFiles(const std::vector<Utf16>& missing, const std::vector<Utf16>& files,
                          const UpperCase& upper);

}  // namespace orvelle
