/*
 * Helpers for the window tests: open and show a form owned by Application, turn a path into the
 * text typed into an edit, and read the status label.
 */
#include "window_support.h"

#include "qt_driver.h"

#include <QWidget>

std::unique_ptr<TQuorvaneForm> openWindow()
{
    auto form = std::make_unique<TQuorvaneForm>(Application);
    form->Handle()->show();
    return form;
}

QString typed(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::string statusOf(const TQuorvaneForm& form)
{
    return shownText(form.StatusLabel->Handle()).toStdString();
}
