// Signals while the terminal is taken over. The handlers only note what came
// and write one byte to a self-pipe; the wait loops of the frontend read it.
//
// SIGTERM and SIGHUP end the program from the next wait by unwinding
// (platform::ProgramEnd), so a file being rewritten is finished and closed
// normally and the terminal is given back by ncurses. A program that does not
// reach a wait gets a second chance to stop: a second SIGTERM or SIGHUP
// restores the terminal on the spot with bytes prepared beforehand
// (write(2), tcflush(3) and tcsetattr(3) only, all async-signal-safe) and ends the
// process; data files are never left half written even then, since they are
// rewritten into a temporary file and renamed.
#pragma once

#include <termios.h>

#include <string>

namespace platform::terminal::signals {

// Installs the handlers (once per process): SIGINT and SIGQUIT ignored,
// SIGTERM and SIGHUP noted, SIGWINCH noted; for SIGTSTP the terminal given
// back before the process stops, and for SIGCONT taken again with the whole
// screen drawn anew (noted as a resize); for fault signals (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, also sent with kill) the terminal restored before
// the previous action ends the process.
void install();

// Sets the SIGTSTP and SIGCONT handlers (again): the terminal library may
// have put its own in their place when it took the terminal.
void installStopHandlers();

// The read end of the self-pipe: readable after any noted signal.
int wakeFd();
// Empties the self-pipe.
void drainWakeFd();

// The ending signal that came (SIGTERM or SIGHUP), or 0.
int endSignal();
// Whether the terminal size may have changed since the last call.
bool takeResize();

// What a handler writes to give the terminal back when the program cannot
// unwind (the reset sequences), and the modes to put back on ttyFd.
// Pre: called outside signal handlers; the strings are copied.
void prepareEmergencyRestore(const std::string& resetBytes, int outputFd, int ttyFd, const termios& modes);
// What a continued process writes to take the terminal again (the alternate
// screen), and its modes then. Pre: prepareEmergencyRestore was called.
void prepareContinue(const std::string& takeBytes, const termios& programModes);
void clearEmergencyRestore();

}  // namespace platform::terminal::signals
