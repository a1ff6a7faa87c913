/*
 * Converts a "Description|pattern" filter string into Qt name filters and runs a modal
 * QFileDialog. SetFilter stores the converted entries in nameFilters_. Execute reads them, the
 * title and the open-or-save flag on each run, and writes fileName_ only when the user confirms.
 */
#include "dialogs.h"

#include "application.h"
#include "exception.h"
#include "form.h"
#include "qt_text.h"

#include <QFileDialog>

namespace {

// Empty pieces are kept: "a||b" gives "a", "", "b", and an empty text gives one empty piece.
std::vector<std::u16string> split(const std::u16string& text, char16_t separator)
{
    std::vector<std::u16string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
        if (at == std::u16string::npos)
            return parts;
        from = at + 1;
    }
}

} // namespace

void TCommonDialog::SetFilter(const UnicodeString& filter)
{
    std::vector<UnicodeString> converted;
    if (!filter.IsEmpty()) {
        const std::vector<std::u16string> parts = split(filter.utf16(), u'|');
        // For example, "Scenes|*.pov;*.inc" splits into two parts and becomes "Scenes (*.pov
        // *.inc)". An odd count leaves a description without a pattern.
        if (parts.size() % 2 != 0)
            throw Exception("the filter \"" + filter + "\" has a description without its pattern");
        for (std::size_t i = 0; i < parts.size(); i += 2) {
            std::u16string patterns;
            for (const std::u16string& pattern : split(parts[i + 1], u';'))
                patterns += (patterns.empty() ? u"" : u" ") + pattern;
            // Qt reads the patterns from the parentheses at the end of the
            // entry; a description that already ends in them is kept as it is.
            std::u16string entry = parts[i];
            const std::u16string suffix = u"(" + patterns + u")";
            if (!entry.ends_with(suffix))
                entry += (entry.empty() ? u"" : u" ") + suffix;
            converted.emplace_back(std::move(entry));
        }
    }
    // Stored only once every entry has converted, so a filter that throws leaves the earlier
    // filters in place. An empty filter clears them.
    nameFilters_ = std::move(converted);
}

bool TCommonDialog::Execute()
{
    TForm* mainForm = Application->MainForm();
    // Before the first form is created there is no main window, and the dialog opens without a
    // parent.
    QFileDialog dialog(mainForm ? mainForm->Handle() : nullptr);
    if (!title_.IsEmpty())
        dialog.setWindowTitle(toQString(title_));
    QStringList filters;
    for (const UnicodeString& filter : nameFilters_)
        filters << toQString(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // Neither dialog asks the file to exist, nor confirms an overwrite.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(saving_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancel keeps fileName_ from the last confirmed run.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = toUnicodeString(dialog.selectedFiles().constFirst());
    return true;
}
