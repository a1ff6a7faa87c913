#pragma once

// Drives the real widgets of a window on Qt's offscreen platform.
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The test program's main: starts the application object (once tests run,
// not while CTest lists them) and runs every test.
int runWidgetTests(int argc, char** argv);

// Runs answer on the next modal window (a dialog or message box) as soon as
// it is shown. answer must close it. Returns a flag that turns true once
// answer ran; when no modal window shows within 20 seconds, the waiting
// ends and the flag stays false.
std::shared_ptr<bool> whenModal(std::function<void(QWidget* modal)> answer);

// Answers a file dialog: types the path into its name field and confirms.
void chooseFile(QWidget* modal, const QString& path);

// Clicks the widget's middle with the left button, as a user would.
void click(QWidget* widget);

// Replaces the text of an edit or a box's edit by typing, key by key; then
// presses Enter when commit is true.
void typeInto(QWidget* widget, const QString& text, bool commit = true);

// The text a label, group box, button or edit shows.
QString shownText(const QWidget* widget);
