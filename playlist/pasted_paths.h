// The paths a pasted text names: one a line, as people copy them from an editor, a mail or
// Explorer's "Copy as path" (which puts each in double quotes).
#pragma once

#include <vector>

#include "utf16.h"

namespace orvelle {

// Each line that names something, in the text's order: the spaces and tabs around it and one
// pair of double quotes around the whole taken away; empty lines, and those no entry may be
// (see MayBeEntry), left out.
std::vector<Utf16> PathsInText(Utf16View text);

}  // namespace orvelle
