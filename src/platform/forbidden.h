// What only the platform may call: force-included (-include) into every
// source of the application folders (src/app, src/ui, src/config and the
// other subsystems), never into the platform, its frontends, the tools or
// the tests. Each name below becomes a compile error at its use that names
// the platform service to use instead, however its declaration arrived (a
// <string> brings <cstdlib> along, so an include rule alone cannot see it).
//
// The standard headers that declare or use these names come first, so that
// only a use in the application's own code trips. <iostream> is not among
// them: including it builds the standard streams in every file (in the
// browser build they would then be linked in); std::cout and std::cerr are
// declared there alone, so a file that includes it trips there.
//
// The escape, for the platform's and the frontends' files only:
// #include "internal/host_calls.h" after the other includes takes every name
// back for the rest of that file. The application folders do not have that
// include root, and the include-line test refuses the line there as well.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#define LINGUATRIX_FORBIDDEN_PRAGMA(text) _Pragma(#text)
#define LINGUATRIX_FORBIDDEN(name, message) LINGUATRIX_FORBIDDEN_PRAGMA(GCC error message) name

// One line a name, as a table (clang-format would break the messages).
// clang-format off

// The environment and other programs.
#define getenv LINGUATRIX_FORBIDDEN(getenv, "getenv is the platform's; use platform/system_facts.h")
#define setenv LINGUATRIX_FORBIDDEN(setenv, "setenv is the platform's: the program sets no environment")
#define system LINGUATRIX_FORBIDDEN(system, "system is the platform's: no command runs, printing is platform/printer.h")
#define popen LINGUATRIX_FORBIDDEN(popen, "popen is the platform's: no command runs, printing is platform/printer.h")

// The end of the program.
#define exit LINGUATRIX_FORBIDDEN(exit, "exit is the platform's; use platform::endProgram (platform/program.h)")
#define _Exit LINGUATRIX_FORBIDDEN(_Exit, "_Exit is the platform's; use platform::endProgram (platform/program.h)")  // NOLINT(bugprone-reserved-identifier)
#define quick_exit \
  LINGUATRIX_FORBIDDEN(quick_exit, "quick_exit is the platform's; use platform::endProgram (platform/program.h)")
#define abort LINGUATRIX_FORBIDDEN(abort, "abort is the platform's; use platform::runtimeError (platform/program.h)")

// Files and the standard streams.
#define fopen \
  LINGUATRIX_FORBIDDEN(fopen, "fopen is the platform's; use platform::TextFile or WordFile (platform/files.h)")
#define freopen \
  LINGUATRIX_FORBIDDEN(freopen, "freopen is the platform's; use platform::TextFile or WordFile (platform/files.h)")
#define printf LINGUATRIX_FORBIDDEN(printf, "printf is the platform's; use platform::write (platform/console.h)")
#define fprintf LINGUATRIX_FORBIDDEN(fprintf, "fprintf is the platform's; use platform::write or platform::TextFile")
#define puts LINGUATRIX_FORBIDDEN(puts, "puts is the platform's; use platform::writeLine (platform/console.h)")
#define fputs LINGUATRIX_FORBIDDEN(fputs, "fputs is the platform's; use platform::write or platform::TextFile")
#define cout LINGUATRIX_FORBIDDEN(cout, "std::cout is the platform's; use platform::write (platform/console.h)")
#define cerr LINGUATRIX_FORBIDDEN(cerr, "std::cerr is the platform's; use platform::runtimeError (platform/program.h)")
#define clog LINGUATRIX_FORBIDDEN(clog, "std::clog is the platform's; use platform::write (platform/console.h)")
#define cin LINGUATRIX_FORBIDDEN(cin, "std::cin is the platform's; use platform::readKeyDirect or readLine")
#define filesystem LINGUATRIX_FORBIDDEN(filesystem, "std::filesystem is the platform's; use platform/files.h")

// The clock and chance.
#define time LINGUATRIX_FORBIDDEN(time, "time is the platform's; use platform::now or tickCount (platform/timing.h)")
#define clock LINGUATRIX_FORBIDDEN(clock, "clock is the platform's; use platform::now or tickCount (platform/timing.h)")
#define localtime LINGUATRIX_FORBIDDEN(localtime, "localtime is the platform's; use platform::now (platform/timing.h)")
#define rand LINGUATRIX_FORBIDDEN(rand, "rand is the platform's; use platform::random (platform/timing.h)")
#define srand LINGUATRIX_FORBIDDEN(srand, "srand is the platform's; use platform::randomize (platform/timing.h)")
#define chrono \
  LINGUATRIX_FORBIDDEN(chrono, "std::chrono is the platform's; use platform::delayMs or now (platform/timing.h)")
// clang-format on
