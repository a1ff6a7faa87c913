// The main window as the layout builds it, driven through its real controls.
#include "qt_driver.h"
#include "window_support.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(MainWindow, IsTitledQuorvaneWithAFixedClientAreaOf316By386)
{
    // CreateForm also checks that every object of the layout has its field.
    Application->CreateForm(&QuorvaneForm);
    // CreateForm sets the global QuorvaneForm through the pointer it was given.
    ASSERT_NE(QuorvaneForm, nullptr);
    const QWidget* window = QuorvaneForm->Handle();
    EXPECT_EQ(window->windowTitle(), "quorvane");
    // Equal size, minimum and maximum of 316 by 386 mean the window can't be resized.
    EXPECT_EQ(window->size(), QSize(316, 386));
    EXPECT_EQ(window->minimumSize(), QSize(316, 386));
    EXPECT_EQ(window->maximumSize(), QSize(316, 386));
}

// Checks each control against the layout: its name, class name, parent, geometry, text, visibility
// and enabled state. Spin boxes also get their value and range checked, and checkable buttons
// their checked state.
TEST(MainWindow, EveryControlAsTheLayoutHasIt)
{
    const auto form = openWindow();
    struct Row {
        const char* name;
        TControl* control;
        const char* kind;
        TControl* parent; // null: the window
        // x, y, width and height relative to the parent widget.
        QRect geometry;
        QString text = {};
        // The number box rows carry values too, so their widgets must also be QSpinBox, or the
        // else branch below fails.
        std::optional<int> value = {}, minimum = {}, maximum = {};
        // Set only for the radio buttons and the check box.
        std::optional<bool> checked = {};
    };
    // Short alias that keeps the table lines compact.
    const auto f = form.get();
    // clang-format off
    const Row rows[] = {
        {"PolygonsPanel", f->PolygonsPanel, "TPanel", nullptr, {8, 8, 297, 89}, ""},
        {"SphereSidesSpinBox", f->SphereSidesSpinBox, "TSpinBox", f->PolygonsPanel, {64, 24, 65, 22}, "", 6, 3, 100},
        {"SphereSegmentsSpinBox", f->SphereSegmentsSpinBox, "TSpinBox", f->PolygonsPanel, {184, 24, 65, 22}, "", 4, 2, 100},
        {"CylinderSidesSpinBox", f->CylinderSidesSpinBox, "TSpinBox", f->PolygonsPanel, {64, 56, 65, 22}, "", 4, 3, 100},
        {"CylinderSegmentsSpinBox", f->CylinderSegmentsSpinBox, "TSpinBox", f->PolygonsPanel, {184, 56, 65, 22}, "", 1, 1, 100},
        {"SpheresLabel", f->SpheresLabel, "TLabel", f->PolygonsPanel, {8, 24, 49, 15}, "Spheres"},
        {"CylindersLabel", f->CylindersLabel, "TLabel", f->PolygonsPanel, {8, 56, 57, 15}, "Cylinders"},
        {"SidesLabel", f->SidesLabel, "TLabel", f->PolygonsPanel, {64, 8, 41, 15}, "Sides"},
        {"SegmentsLabel", f->SegmentsLabel, "TLabel", f->PolygonsPanel, {184, 8, 57, 15}, "Segments"},
        {"VMapGroupBox", f->VMapGroupBox, "TGroupBox", nullptr, {8, 96, 137, 105}, "Color Vertex Maps"},
        {"NoneRadioButton", f->NoneRadioButton, "TRadioButton", f->VMapGroupBox, {16, 24, 105, 19}, "None", {}, {}, {}, true},
        {"MinimalRadioButton", f->MinimalRadioButton, "TRadioButton", f->VMapGroupBox, {16, 48, 105, 19}, "Minimal", {}, {}, {}, false},
        {"AllRadioButton", f->AllRadioButton, "TRadioButton", f->VMapGroupBox, {16, 72, 113, 19}, "All", {}, {}, {}, false},
        {"SurfacesGroupBox", f->SurfacesGroupBox, "TGroupBox", nullptr, {8, 208, 137, 81}, "Surfaces"},
        {"SeparateRadioButton", f->SeparateRadioButton, "TRadioButton", f->SurfacesGroupBox, {16, 24, 105, 19}, "Separate", {}, {}, {}, true},
        {"CombineRadioButton", f->CombineRadioButton, "TRadioButton", f->SurfacesGroupBox, {16, 48, 105, 19}, "Combine", {}, {}, {}, false},
        {"SurfacePanel", f->SurfacePanel, "TPanel", nullptr, {152, 104, 153, 185}, ""},
        {"SetSurfaceCheckBox", f->SetSurfaceCheckBox, "TCheckBox", f->SurfacePanel, {8, 8, 120, 19}, "Set Surface", {}, {}, {}, false},
        {"LuminosityNumberBox", f->LuminosityNumberBox, "TNumberBox", f->SurfacePanel, {8, 56, 41, 22}, "", 0, 0, 100},
        {"DiffuseNumberBox", f->DiffuseNumberBox, "TNumberBox", f->SurfacePanel, {88, 56, 41, 22}, "", 100, 0, 100},
        {"SpecularityNumberBox", f->SpecularityNumberBox, "TNumberBox", f->SurfacePanel, {8, 104, 41, 22}, "", 20, 0, 1000},
        {"GlossinessNumberBox", f->GlossinessNumberBox, "TNumberBox", f->SurfacePanel, {88, 104, 41, 22}, "", 40, 0, 1000},
        {"ReflectionNumberBox", f->ReflectionNumberBox, "TNumberBox", f->SurfacePanel, {8, 152, 41, 22}, "", 0, 0, 100},
        {"LuminosityLabel", f->LuminosityLabel, "TLabel", f->SurfacePanel, {8, 40, 65, 15}, "Luminosity"},
        {"DiffuseLabel", f->DiffuseLabel, "TLabel", f->SurfacePanel, {88, 40, 57, 15}, "Diffuse"},
        {"SpecularityLabel", f->SpecularityLabel, "TLabel", f->SurfacePanel, {8, 88, 65, 15}, "Specularity"},
        {"GlossinessLabel", f->GlossinessLabel, "TLabel", f->SurfacePanel, {88, 88, 57, 15}, "Glossiness"},
        {"ReflectionLabel", f->ReflectionLabel, "TLabel", f->SurfacePanel, {8, 136, 57, 15}, "Reflection"},
        {"StatusBar", f->StatusBar, "TStatusBar", nullptr, {5, 364, 306, 22}, ""},
        {"StatusLabel", f->StatusLabel, "TLabel", f->StatusBar, {0, 0, 306, 22}, "https://halvorsk.net/quorvane"},
        {"InEdit", f->InEdit, "TEdit", nullptr, {8, 304, 97, 22}, ""},
        {"OutEdit", f->OutEdit, "TEdit", nullptr, {8, 328, 97, 22}, ""},
        {"InButton", f->InButton, "TButton", nullptr, {112, 304, 33, 22}, "In"},
        {"OutButton", f->OutButton, "TButton", nullptr, {112, 328, 33, 22}, "Out"},
        {"WriteButton", f->WriteButton, "TButton", nullptr, {152, 304, 153, 49}, "Write LS"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ASSERT ends the whole test at the first unbound field, since the calls below would
        // dereference null.
        ASSERT_NE(row.control, nullptr);
        QWidget* widget = row.control->Handle();
        EXPECT_EQ(row.control->name(), row.name);
        EXPECT_STREQ(row.control->kindName(), row.kind);
        // A null parent in the table stands for the form's own widget.
        EXPECT_EQ(widget->parentWidget(), row.parent ? row.parent->Handle() : form->Handle());
        EXPECT_EQ(widget->geometry(), row.geometry);
        EXPECT_EQ(shownText(widget), row.text);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());
        // Each int is compared with an optional<int>. An empty optional never equals a value, so a
        // spin box row without its numbers fails.
        if (auto* box = qobject_cast<QSpinBox*>(widget)) {
            EXPECT_EQ(box->value(), row.value);
            EXPECT_EQ(box->minimum(), row.minimum);
            EXPECT_EQ(box->maximum(), row.maximum);
        } else {
            // Any row that isn't a spin box but states a value fails here.
            EXPECT_FALSE(row.value);
        }
        // Only checkable buttons are compared, so the rows for push buttons must leave checked
        // empty.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            EXPECT_EQ(button->isChecked(), row.checked);
        else
            EXPECT_FALSE(row.checked);
    }
    // No resize grip on the status bar, matching the fixed-size window.
    EXPECT_FALSE(static_cast<QStatusBar*>(f->StatusBar->Handle())->isSizeGripEnabled());
}

// Walks Qt's focus chain once around, from the window back to itself. It keeps only the listed
// controls and compares their order with the layout's.
TEST(MainWindow, TabGoesThroughTheControlsInTheLayoutsOrder)
{
    const auto form = openWindow();
    const std::vector<TControl*> expected = {
        form->SphereSidesSpinBox,
        form->SphereSegmentsSpinBox,
        form->CylinderSidesSpinBox,
        form->CylinderSegmentsSpinBox,
        form->NoneRadioButton,
        form->MinimalRadioButton,
        form->AllRadioButton,
        form->SeparateRadioButton,
        form->CombineRadioButton,
        form->SetSurfaceCheckBox,
        form->LuminosityNumberBox,
        form->DiffuseNumberBox,
        form->SpecularityNumberBox,
        form->GlossinessNumberBox,
        form->ReflectionNumberBox,
        form->InEdit,
        form->OutEdit,
        form->InButton,
        form->OutButton,
        form->WriteButton,
    };
    std::vector<QWidget*> wanted;
    for (TControl* control : expected)
        wanted.push_back(control->Handle());
    std::vector<QWidget*> chain;
    // Widgets not in the list are skipped, so only the relative order of the listed controls
    // matters.
    for (QWidget* w = form->Handle()->nextInFocusChain(); w != form->Handle(); w = w->nextInFocusChain())
        if (std::find(wanted.begin(), wanted.end(), w) != wanted.end())
            chain.push_back(w);
    // Also fails if a listed control is missing from the chain or appears in it twice.
    EXPECT_EQ(chain, wanted);
}

// Each row types a value into a fresh window and expects the box to hold it within its limits.
TEST(MainWindow, TypedValuesAreHeldAtTheBoxesLimits)
{
    using Box = TCustomEditBox* (*)(TQuorvaneForm&);
    const Box sphereSides = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.SphereSidesSpinBox; };
    const Box sphereSegments = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.SphereSegmentsSpinBox; };
    const Box cylinderSegments = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.CylinderSegmentsSpinBox; };
    const Box luminosity = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.LuminosityNumberBox; };
    const Box diffuse = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.DiffuseNumberBox; };
    const Box specularity = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.SpecularityNumberBox; };
    const Box glossiness = [](TQuorvaneForm& f) -> TCustomEditBox* { return f.GlossinessNumberBox; };
    struct Row {
        const char* name;
        Box box;
        const char* typed;
        float value;
    };
    // Out-of-range values clamp to the nearest limit: sphere sides 250 gives 100 and 0 gives 3,
    // segments 1 gives 2, glossiness 1200 gives 1000. Specularity 1000 stays at its maximum. In
    // the diffuse row the decimal point is dropped, so 1.5 reads as 15, which lies within 0 to
    // 100.
    const Row rows[] = {
        {"sphere sides 250", sphereSides, "250", 100},   {"sphere sides 0", sphereSides, "0", 3},
        {"sphere segments 1", sphereSegments, "1", 2},   {"cylinder segments 0", cylinderSegments, "0", 1},
        {"specularity 1000", specularity, "1000", 1000}, {"glossiness 1200", glossiness, "1200", 1000},
        {"luminosity 250", luminosity, "250", 100},      {"diffuse 1.5", diffuse, "1.5", 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto form = openWindow();
        TCustomEditBox* box = row.box(*form);
        typeInto(box->Handle(), row.typed);
        // Every expected value is a whole number, so the float comparison is exact.
        EXPECT_EQ(box->GetValue(), row.value);
    }
}

// The two radio groups are independent: a click unchecks only the others in its own group box.
TEST(MainWindow, RadioButtonsExcludeTheOthersOfTheirGroup)
{
    const auto form = openWindow();
    click(form->AllRadioButton->Handle());
    EXPECT_TRUE(form->AllRadioButton->GetIsChecked());
    EXPECT_FALSE(form->NoneRadioButton->GetIsChecked());
    EXPECT_FALSE(form->MinimalRadioButton->GetIsChecked());
    // The Surfaces group keeps its default after a click in the vertex map group.
    EXPECT_TRUE(form->SeparateRadioButton->GetIsChecked()) << "the other group is left alone";

    click(form->CombineRadioButton->Handle());
    EXPECT_TRUE(form->CombineRadioButton->GetIsChecked());
    EXPECT_FALSE(form->SeparateRadioButton->GetIsChecked());
    // All stays checked after the click in the Surfaces group.
    EXPECT_TRUE(form->AllRadioButton->GetIsChecked());

    click(form->MinimalRadioButton->Handle());
    EXPECT_FALSE(form->AllRadioButton->GetIsChecked());
    EXPECT_TRUE(form->MinimalRadioButton->GetIsChecked());
}

// For each file button, cancelling the dialog keeps the hand-typed text, and confirming a file
// replaces that text with the chosen path. The test also checks the dialog's title, its single
// name filter and its open or save mode.
TEST(MainWindow, FileButtonsFillTheirEditOnlyWhenTheDialogIsConfirmed)
{
    struct Row {
        const char* name;
        // Pointers to members let one row name the button and the edit of each pair.
        TButton* TQuorvaneForm::*button;
        TEdit* TQuorvaneForm::*edit;
        QString title;
        QStringList filters;
        QFileDialog::AcceptMode mode;
    };
    const Row rows[] = {
        {"In",
         &TQuorvaneForm::InButton,
         &TQuorvaneForm::InEdit,
         "Open",
         {"POV-Ray Scene File (*.pov)"},
         QFileDialog::AcceptOpen},
        {"Out",
         &TQuorvaneForm::OutButton,
         &TQuorvaneForm::OutEdit,
         "Save script",
         {"LightScript (*.ls)"},
         QFileDialog::AcceptSave},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto form = openWindow();
        // ->* applies the row's member pointer to the form.
        QWidget* button = (form.get()->*row.button)->Handle();
        TEdit* edit = form.get()->*row.edit;
        // Text is typed first so the cancelled dialog has something it must leave alone.
        typeInto(edit->Handle(), "typed by hand", false);

        QString title;
        QStringList filters;
        // Value-initialised so a dialog that never appeared leaves a known mode for the
        // comparison.
        QFileDialog::AcceptMode mode{};
        // Records the dialog's settings, then rejects it. ASSERT_NE inside the lambda returns from
        // the lambda only, but its failure is still recorded.
        const auto cancelled = whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            mode = dialog->acceptMode();
            dialog->reject();
        });
        click(button);
        // The handler must have run, which shows the click opened a modal dialog.
        EXPECT_TRUE(*cancelled);
        EXPECT_EQ(title, row.title);
        EXPECT_EQ(filters, row.filters);
        EXPECT_EQ(mode, row.mode);
        EXPECT_EQ(edit->GetText(), UnicodeString("typed by hand"));

        // The path contains a space, to show it reaches the edit unchanged.
        const auto confirmed = whenModal([](QWidget* modal) { chooseFile(modal, "/tmp/some folder/chosen.file"); });
        click(button);
        EXPECT_TRUE(*confirmed);
        EXPECT_EQ(edit->GetText(), UnicodeString("/tmp/some folder/chosen.file"));
    }
}

} // namespace
