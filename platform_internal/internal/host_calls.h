// The escape from platform/forbidden.h, for a file of the platform or of a
// frontend that is compiled with it: included after the file's other
// includes, it gives back every name that forbidden.h took, for the rest of
// that file. The application folders do not have this include root.
#pragma once

#undef getenv
#undef setenv
#undef system
#undef popen
#undef exit
#undef _Exit
#undef quick_exit
#undef abort
#undef fopen
#undef freopen
#undef printf
#undef fprintf
#undef puts
#undef fputs
#undef cout
#undef cerr
#undef clog
#undef cin
#undef filesystem
#undef time
#undef clock
#undef localtime
#undef rand
#undef srand
#undef chrono
