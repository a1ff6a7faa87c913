#pragma once

// Stands in for the main window when FMXmain is tested: its construction
// fails in the way startupFailure says.
#include "fmx.h"

enum class StartupFailure {
    unboundObject, // the layout holds an object no field binds: an Exception from CreateForm
    platformError, // the constructor throws an Exception
    standardError, // the constructor throws a std::runtime_error
    somethingElse, // the constructor throws an int
};
extern StartupFailure startupFailure;

class TQuorvaneForm : public TForm {
  public:
    explicit TQuorvaneForm(TComponent* Owner);
};

extern TQuorvaneForm* QuorvaneForm;
