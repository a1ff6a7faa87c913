#pragma once

// The window framework: application, forms, controls, dialogs, and the
// run-time library's text and exception.
#include "application.h"
#include "controls.h"
#include "dialogs.h"
#include "exception.h"
#include "form.h"
#include "unicode_string.h"
