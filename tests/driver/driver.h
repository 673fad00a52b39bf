// Drives a real program's windows from a test process, as a user would: starts it, finds its
// main window, presses buttons and keys, drops files on it, answers its message boxes and file
// dialogs, and reads back what it shows (see each header for its part). Every wait has a deadline; a
// missed deadline, a message that cannot be delivered or a program that ends too early
// throws DriverFailure, which the test framework reports as a failure of the test.
#pragma once

#include "tests/driver/clipboard.h"
#include "tests/driver/dialog_units.h"
#include "tests/driver/drops.h"
#include "tests/driver/file_drags.h"
#include "tests/driver/file_dialogs.h"
#include "tests/driver/list_boxes.h"
#include "tests/driver/menus.h"
#include "tests/driver/message_boxes.h"
#include "tests/driver/process_modules.h"
#include "tests/driver/program.h"
#include "tests/driver/read_by_probe.h"
#include "tests/driver/registry_values.h"
#include "tests/driver/screen_pixels.h"
#include "tests/driver/waiting.h"
#include "tests/driver/window_actions.h"
#include "tests/driver/window_reading.h"
#include "tests/driver/wine_paths.h"
#include "tests/support/test_files.h"

namespace orvelle::e2e {

// The tests' one set of file helpers, named here as the end-to-end tests call them.
using test::FileExists;
using test::ReadBytes;
using test::WriteBytes;

}  // namespace orvelle::e2e
