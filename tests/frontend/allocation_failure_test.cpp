// Memory running out inside a conversion: the window shows the exception,
// reads "Unknown error", and its button works again. Replaces the global
// operator new, so it is a program of its own.
#include "failing_allocation.h"
#include "qt_driver.h"
#include "window_support.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The first allocation made once this file exists fails. The converter
// creates the script file first thing, so the failure falls inside the
// conversion, wherever Qt allocates before it.
char failOnceExists[4096];

bool scriptFileExists()
{
    return ::access(failOnceExists, F_OK) == 0;
}

TEST(AllocationFailure, LeavesTheWindowReadyForTheNextConversion)
{
    TempFolder folder;
    const auto form = openWindow();
    typeInto(form->InEdit->Handle(), typed(QV_TEST_DATA_DIR "/every-primitive/scene.pov"), false);
    typeInto(form->OutEdit->Handle(), typed(folder / "out.ls"), false);

    const std::string script = (folder / "out.ls").string();
    ASSERT_LT(script.size(), sizeof failOnceExists);
    script.copy(failOnceExists, script.size());
    failAllocationWhen(scriptFileExists);
    QString shown;
    const auto answered = whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    click(form->WriteButton->Handle());
    ASSERT_FALSE(allocationFailurePending()) << "no allocation failed";

    EXPECT_TRUE(*answered);
    EXPECT_EQ(shown, "std::bad_alloc");
    EXPECT_EQ(statusOf(*form), "Unknown error");
    EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());

    click(form->WriteButton->Handle());
    EXPECT_EQ(statusOf(*form), "Job complete");
}

} // namespace
