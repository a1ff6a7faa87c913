/*
 * Builds a window from its compiled layout text and lets derived form classes bind the built
 * components by name. The constructor reads the text into a tree and passes it to the builder,
 * which fills the FormParts this class holds. claim marks each entry a field binds, so that
 * checkAllClaimed can later report any layout object that no field took. Every error is an
 * Exception from throwFormError naming the file and, where known, the line.
 */
#include "form.h"

#include "form_builder.h"

#include <QWidget>

TForm::TForm(TComponent*, const TFormResource& layout, const TFormHandlers& handlers)
    : TComponent(""), parts_(std::make_unique<FormParts>())
{
    parts_->fileName = layout.fileName;
    // readForm throws before any widget exists, so a parse error needs no cleanup here.
    const FormObject root = readForm(layout.text, parts_->fileName);
    try {
        // buildForm may already have created the window and some controls when it throws; parts_
        // is still destroyed and frees the components, but the raw window pointer would not be
        // deleted without the catch below.
        buildForm(*this, *parts_, root, handlers);
    } catch (...) {
        // The destructor won't run for a form that failed to build.
        delete parts_->window;
        throw;
    }
}

TForm::~TForm()
{
    // Widgets first: the control handles must outlive nothing that reaches them.
    delete parts_->window;
}

QWidget* TForm::Handle() const
{
    return parts_->window;
}

TComponent& TForm::claim(std::string_view name)
{
    // byName compares with std::less<>, so the string_view is looked up without building a
    // std::string.
    const auto found = parts_->byName.find(name);
    if (found == parts_->byName.end())
        throwFormError(parts_->fileName, 0, "the form's field " + std::string(name) + " has no object in the layout");
    // This flag is the only thing checkAllClaimed reads.
    found->second.claimed = true;
    return *found->second.component;
}

void TForm::wrongKind(const TComponent& found, const char* wanted) const
{
    // found came from claim, so its name is a key of byName and the lookup yields its layout line.
    throwFormError(parts_->fileName, parts_->byName.find(found.name())->second.line,
                   found.name() + " is a " + found.kindName() + ", but the form's field wants a " + wanted);
}

void TForm::checkAllClaimed() const
{
    const FormParts::Entry* first = nullptr;
    // byName is ordered by name, not by line, so the loop keeps the entry with the smallest line
    // to report the earliest unclaimed object in the file.
    for (const auto& [name, entry] : parts_->byName)
        if (!entry.claimed && (!first || entry.line < first->line))
            first = &entry;
    if (first)
        throwFormError(parts_->fileName, first->line,
                       "the form has no field for the object " + first->component->name());
}
