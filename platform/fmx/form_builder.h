#pragma once

// Turns a layout tree into the form's window and controls. Private to the layer.
#include "form.h"
#include "form_parts.h"
#include "form_reader.h"

// Creates the window and every control of the layout in parts, binding each
// OnClick to the handler of that name; throws Exception (file, line, name)
// for anything of the layout it doesn't know.
void buildForm(TForm& form, FormParts& parts, const FormObject& root, const TFormHandlers& handlers);
