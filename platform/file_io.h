// Whole-file reading and writing for the playlist files.
#pragma once

#include <string>
#include <string_view>

#include "playlist/outcome.h"

namespace orvelle {

// Both take a path of any length, in the ordinary form.

// Reads the whole file into bytes. On failure bytes is empty; a file larger than
// kLargestReadableFile (playlist/outcome.h) is not read.
Outcome ReadWholeFile(const std::wstring& path, std::string& bytes);

// Makes the file hold exactly bytes. The new content goes to a temporary file in the same
// folder, which replaces the file in one step only once it is written and closed, so the
// file holds either its old or its new content, whatever happens on the way. A file that is
// there keeps its permissions, attributes and creation time; while another program holds it,
// the replacement is tried again for a short while, then fails as Failure::kFileHeld.
Outcome ReplaceFileContents(const std::wstring& path, std::string_view bytes);

// The temporary file ReplaceFileContents writes first, beside the file it replaces.
std::wstring TemporaryFileFor(const std::wstring& path);

}  // namespace orvelle
