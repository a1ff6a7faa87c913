// FMXmain when the start-up fails: whatever was thrown is shown through the
// exception display (anything but the platform's Exception with an empty
// message), and the exit code is 0 all the same.
#include "Main.h"
#include "qt_driver.h"

#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

// Declared by hand; the test calls it as the program's start-up routine.
int FMXmain();

// Each row sets this before calling FMXmain, and the form's constructor reads it.
StartupFailure startupFailure = StartupFailure::platformError;
// After each failed start the loop checks that FMXmain left this null.
TQuorvaneForm* QuorvaneForm = nullptr;

namespace {

// The Unbound button has no matching field in TQuorvaneForm. That is what makes the unboundObject
// case fail in CreateForm after the constructor has returned.
const TFormResource startupLayout{"Startup.fmx", "object QuorvaneForm: TQuorvaneForm\n"
                                                 "  object Unbound: TButton\n"
                                                 "  end\n"
                                                 "end\n"};

} // namespace

TQuorvaneForm::TQuorvaneForm(TComponent* Owner) : TForm(Owner, startupLayout, {})
{
    // unboundObject lets the constructor finish, so that case's failure comes from the layout
    // check. Each other case throws a different kind of value.
    switch (startupFailure) {
    case StartupFailure::unboundObject: break;
    case StartupFailure::platformError: throw Exception("Cannot start");
    case StartupFailure::standardError: throw std::runtime_error("not for the user");
    case StartupFailure::somethingElse: throw 42;
    }
}

namespace {

struct StartupRow {
    const char* name;
    StartupFailure failure;
    const char* shown; // the start of the message box's text
};

TEST(Startup, AFailedStartIsShownAndExitsWithZero)
{
    const StartupRow rows[] = {
        {"object without a field", StartupFailure::unboundObject, "Startup.fmx"},
        {"the platform's exception", StartupFailure::platformError, "Cannot start"},
        {"a standard exception", StartupFailure::standardError, ""},
        {"not an exception class", StartupFailure::somethingElse, ""},
    };
    for (const StartupRow& row : rows) {
        SCOPED_TRACE(row.name);
        startupFailure = row.failure;
        // The placeholder stays if no box appears, so the text checks below then fail.
        QString shown = "(nothing shown)";
        // The handler must accept the box so FMXmain can go on and return. *answered tells
        // afterwards whether the handler ran.
        const auto answered = whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->accept();
        });
        EXPECT_EQ(FMXmain(), 0);
        EXPECT_TRUE(*answered);
        // An empty expected start means the box must show no text, as for the standard exception
        // and the int.
        if (*row.shown)
            EXPECT_TRUE(shown.startsWith(row.shown)) << shown.toStdString();
        else
            EXPECT_EQ(shown, "");
        EXPECT_EQ(QuorvaneForm, nullptr);
    }
}

} // namespace
