// Drives a real program's windows from a test process, as a user would: starts it, finds its
// main window, presses buttons and keys, drops files on it, answers its message boxes and file
// dialogs, and reads back what it shows (see each header for its part). Every wait has a deadline; a
// missed deadline, a message that cannot be delivered or a program that ends too early
// throws DriverFailure, which the test framework reports as a failure of the test.
#pragma once

#include "tests/e2e/dialog_units.h"
#include "tests/e2e/drops.h"
#include "tests/e2e/file_dialogs.h"
#include "tests/e2e/list_boxes.h"
#include "tests/e2e/menus.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/process_modules.h"
#include "tests/e2e/program.h"
#include "tests/e2e/read_by_probe.h"
#include "tests/e2e/registry_values.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/e2e/waiting.h"
#include "tests/e2e/window_actions.h"
#include "tests/e2e/window_reading.h"
#include "tests/e2e/wine_paths.h"
#include "tests/support/test_files.h"

namespace orvelle::e2e {

// The tests' one set of file helpers, named here as the end-to-end tests call them.
using test::FileExists;
using test::ReadBytes;
using test::WriteBytes;

}  // namespace orvelle::e2e
