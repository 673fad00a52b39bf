// How Windows names the processor of this build, for which the tests are built as Orvelle.exe
// is: 32-bit x86, or x64.
#pragma once

namespace orvelle::test {

#ifdef _WIN64
// A type library's registry entry for the system it is made for (TypeLib\{...}\1.0\0\win64).
inline constexpr char kTypeLibrarySystem[] = "win64";
// A manifest's processorArchitecture, and the prefix of a side-by-side assembly's folder.
inline constexpr char kAssemblyProcessor[] = "amd64";
#else
inline constexpr char kTypeLibrarySystem[] = "win32";
inline constexpr char kAssemblyProcessor[] = "x86";
#endif

}  // namespace orvelle::test
