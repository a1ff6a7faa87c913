// Through the include path, so that a test can put a main window of its own in place.
#include <Main.h>

// The program: the main window until it is closed. Whatever escapes is shown,
// and the exit code is 0 in every case.
int FMXmain()
{
    try {
        Application->Initialize();
        Application->CreateForm(&QuorvaneForm);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        // Only the platform's exceptions carry a message worth showing.
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(exception);
        }
    }
    return 0;
}
