// "Write LS" with the real converter: what the status line says, and that
// the window writes the very script the converter writes on its own.
#include "qt_driver.h"
#include "window_support.h"

#include "marlwick.h"

#include <QApplication>

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The macro holds the test data folder; the scene and the golden scripts are found under it.
const std::filesystem::path dataDir = QV_TEST_DATA_DIR;
const std::filesystem::path scene = dataDir / "every-primitive" / "scene.pov";

TEST(WriteButton, ReportsWhyNothingWasWritten)
{
    TempFolder folder;
    struct Row {
        const char* name;
        QString in, out;
        const char* status;
    };
    const Row rows[] = {
        {"both edits empty", "", "", "Cannot write file"},
        {"no scene named", "", typed(folder / "out.ls"), "Cannot read file"},
        {"missing scene", typed(folder / "missing.pov"), typed(folder / "out.ls"), "Cannot read file"},
        {"script in a missing folder", typed(scene), typed(folder / "no" / "out.ls"), "Cannot write file"},
    };
    // A fresh window per row, with both edits set from the row's paths.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto form = openWindow();
        typeInto(form->InEdit->Handle(), row.in, false);
        typeInto(form->OutEdit->Handle(), row.out, false);
        click(form->WriteButton->Handle());
        EXPECT_EQ(statusOf(*form), row.status);
        // Write is enabled again after every failure.
        EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());
    }
}

// The scene named again as the script, typed or confirmed in the "Out"
// dialog: the run must refuse it before the scene is emptied.
TEST(WriteButton, RefusesAScriptThatIsTheScene)
{
    struct Row {
        const char* name;
        bool throughDialogs;
    };
    const Row rows[] = {{"typed into both edits", false}, {"picked with In and Out", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scene is copied into a fresh folder so the byte-for-byte check never touches the
        // shared test data.
        TempFolder folder;
        const std::filesystem::path own = folder / "scene.pov";
        const std::string bytes = readBytes(scene);
        writeBytes(own, bytes);
        const auto form = openWindow();
        if (row.throughDialogs) {
            // In first, then Out, each dialog confirming the same copy.
            for (TButton* button : {form->InButton, form->OutButton}) {
                const auto chosen = whenModal([&](QWidget* modal) { chooseFile(modal, typed(own)); });
                click(button->Handle());
                ASSERT_TRUE(*chosen);
            }
        } else {
            typeInto(form->InEdit->Handle(), typed(own), false);
            typeInto(form->OutEdit->Handle(), typed(own), false);
        }
        // Both routes must leave the two edits holding the same text before Write is pressed.
        ASSERT_EQ(form->OutEdit->GetText(), form->InEdit->GetText());
        click(form->WriteButton->Handle());
        EXPECT_EQ(statusOf(*form), "Cannot write file");
        EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());
        EXPECT_EQ(readBytes(own), bytes) << "the scene changed";
    }
}

TEST(WriteButton, ShowsProcessingWithTheButtonDisabledDuringTheMessagePass)
{
    TempFolder folder;
    const auto form = openWindow();
    typeInto(form->InEdit->Handle(), typed(scene), false);
    typeInto(form->OutEdit->Handle(), typed(folder / "out.ls"), false);

    // Queued now, so it runs in the first pass of pending messages: the
    // handler's own.
    bool ran = false;
    std::string status;
    bool enabled = true;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            // Only reads state; ran shows the lambda executed before click returned.
            ran = true;
            status = statusOf(*form);
            enabled = form->WriteButton->Handle()->isEnabled();
        },
        Qt::QueuedConnection);
    click(form->WriteButton->Handle());
    ASSERT_TRUE(ran);
    EXPECT_EQ(status, "Processing");
    EXPECT_FALSE(enabled);
    // Once the handler has finished, the status shows completion and Write is enabled again.
    EXPECT_EQ(statusOf(*form), "Job complete");
    EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());
}

TEST(WriteButton, WithTheStartingOptionsWritesTheGoldenScriptOnEveryPress)
{
    TempFolder folder;
    const auto form = openWindow();
    typeInto(form->InEdit->Handle(), typed(scene), false);
    typeInto(form->OutEdit->Handle(), typed(folder / "out.ls"), false);
    const std::string expected = readBytes(dataDir / "every-primitive" / "vmapnone.separate.nofinish.ls");
    // An empty golden file would let an empty output pass.
    ASSERT_FALSE(expected.empty());
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Removing the script first means the comparison reads the file that this press wrote.
        std::filesystem::remove(folder / "out.ls");
        click(form->WriteButton->Handle());
        EXPECT_EQ(statusOf(*form), "Job complete");
        EXPECT_EQ(readBytes(folder / "out.ls"), expected);
    }
}

TEST(WriteButton, WritesWhatTheConverterWritesWithTheSameOptions)
{
    TempFolder folder;
    const auto form = openWindow();
    typeInto(form->SphereSidesSpinBox->Handle(), "9");
    typeInto(form->CylinderSegmentsSpinBox->Handle(), "3");
    typeInto(form->LuminosityNumberBox->Handle(), "7");
    typeInto(form->SpecularityNumberBox->Handle(), "1000");
    click(form->AllRadioButton->Handle());
    click(form->CombineRadioButton->Handle());
    click(form->SetSurfaceCheckBox->Handle());
    typeInto(form->InEdit->Handle(), typed(scene), false);
    typeInto(form->OutEdit->Handle(), typed(folder / "window.ls"), false);
    click(form->WriteButton->Handle());
    ASSERT_EQ(statusOf(*form), "Job complete");

    // These mirror the window: each box's number divided by 100, so luminosity 7 gives 0.07f and
    // specularity 1000 gives 10.0f. Untouched boxes keep their starting 4, 4, 100, 40 and 0.
    marlwick direct(vmapall, combined, setfinish, 9, 4, 4, 3, 7.0f / 100.0f, 100.0f / 100.0f, 1000.0f / 100.0f,
                    40.0f / 100.0f, 0.0f / 100.0f);
    // The paths go through typed and back to std::string, the same text the edits received.
    direct.infile = typed(scene).toStdString();
    direct.outfile = typed(folder / "direct.ls").toStdString();
    ASSERT_EQ(direct.Process(), jobok);
    const std::string script = readBytes(folder / "window.ls");
    // A non-empty script keeps two empty files from matching.
    EXPECT_FALSE(script.empty());
    EXPECT_EQ(script, readBytes(folder / "direct.ls"));
}

} // namespace
