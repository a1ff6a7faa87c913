#include "application.h"

// The program's own entry, which the window framework calls.
int FMXmain();

// The framework's start-up code: the program, then the window system's
// close-down, which must come before static destruction.
int main()
{
    const int exitCode = FMXmain();
    Application->Shutdown();
    return exitCode;
}
