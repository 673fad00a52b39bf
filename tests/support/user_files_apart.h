// What a copy of Orvelle keeps for its user between starts (its working lists, under
// %LOCALAPPDATA%\Orvelle), kept apart for each test program: a copy a test ends by force
// leaves its list, which the next copy would otherwise offer to every other test.
#pragma once

namespace orvelle::test {

// From now on the programs this test program starts take a folder of its own as
// %LOCALAPPDATA%; the folder goes when the test program ends. Once is enough; again does
// nothing.
void KeepUserFilesApart();

}  // namespace orvelle::test
