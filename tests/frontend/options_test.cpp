// What the window hands the converter, and how it reports each result code;
// the converter is a stand-in here (marlwick_spy.h).
#include "marlwick_spy.h"
#include "qt_driver.h"
#include "window_support.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Clears the last capture first, so a capture left from an earlier press can't pass for this one.
// Throws if the click never reached Process. The returned reference points into spy::lastCall, so
// the next press overwrites it.
const EngineCall& press(TQuorvaneForm& form)
{
    spy::lastCall.reset();
    click(form.WriteButton->Handle());
    if (!spy::lastCall)
        throw std::runtime_error("no conversion ran");
    return *spy::lastCall;
}

TEST(Options, TheStartingOptionsReachTheConverter)
{
    // Set explicitly so a code chosen by another test can't change this run.
    spy::result = jobok;
    const auto form = openWindow();
    const EngineCall& got = press(*form);
    // A fresh window's defaults: no vertex maps, separate surfaces, no finish, and the boxes'
    // starting numbers 0, 100, 20, 40 and 0 divided by 100.
    EXPECT_EQ(got.ext, vmapnone);
    EXPECT_EQ(got.smode, separate);
    EXPECT_EQ(got.fmode, nofinish);
    EXPECT_EQ(got.sphsides, 6);
    EXPECT_EQ(got.sphsegs, 4);
    EXPECT_EQ(got.cylsides, 4);
    EXPECT_EQ(got.cylsegs, 1);
    // Single precision, as the converter takes them: 0.2f is 0.200000003.
    EXPECT_EQ(got.lumi, 0.0f);
    EXPECT_EQ(got.diff, 1.0f);
    EXPECT_EQ(got.spec, 0.2f);
    EXPECT_EQ(got.glos, 0.4f);
    EXPECT_EQ(got.refl, 0.0f);
    // Both edits start empty, and pressing Write still calls the converter, with empty paths.
    EXPECT_TRUE(got.infile.IsEmpty());
    EXPECT_TRUE(got.outfile.IsEmpty());
}

TEST(Options, RadioButtonsAndCheckBoxMapToTheConvertersModes)
{
    using Control = TControl* (*)(TQuorvaneForm&);
    const Control none = [](TQuorvaneForm& f) -> TControl* { return f.NoneRadioButton; };
    const Control minimal = [](TQuorvaneForm& f) -> TControl* { return f.MinimalRadioButton; };
    const Control all = [](TQuorvaneForm& f) -> TControl* { return f.AllRadioButton; };
    const Control separateButton = [](TQuorvaneForm& f) -> TControl* { return f.SeparateRadioButton; };
    const Control combine = [](TQuorvaneForm& f) -> TControl* { return f.CombineRadioButton; };
    const Control setSurface = [](TQuorvaneForm& f) -> TControl* { return f.SetSurfaceCheckBox; };
    struct Row {
        const char* name;
        std::vector<Control> clicks;
        extents ext;
        surfmode smode;
        finishmode fmode;
    };
    const Row rows[] = {
        {"none", {}, vmapnone, separate, nofinish},
        {"minimal", {minimal}, vmapminimal, separate, nofinish},
        {"all", {all}, vmapall, separate, nofinish},
        {"all, then none", {all, none}, vmapnone, separate, nofinish},
        {"combine", {combine}, vmapnone, combined, nofinish},
        {"combine, then separate", {combine, separateButton}, vmapnone, separate, nofinish},
        {"set surface", {setSurface}, vmapnone, separate, setfinish},
        {"set surface twice", {setSurface, setSurface}, vmapnone, separate, nofinish},
        {"minimal, combine, set surface", {minimal, combine, setSurface}, vmapminimal, combined, setfinish},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new window per row, so clicks from one row don't carry into the next.
        const auto form = openWindow();
        for (const Control control : row.clicks)
            click(control(*form)->Handle());
        const EngineCall& got = press(*form);
        EXPECT_EQ(got.ext, row.ext);
        EXPECT_EQ(got.smode, row.smode);
        EXPECT_EQ(got.fmode, row.fmode);
    }
}

TEST(Options, BoxValuesGoAsWholeCountsAndSinglePrecisionFractions)
{
    // Each box takes an in-range value. The fractions are written as float divisions so the
    // comparisons are exact in single precision.
    const auto form = openWindow();
    typeInto(form->SphereSidesSpinBox->Handle(), "100");
    typeInto(form->SphereSegmentsSpinBox->Handle(), "2");
    typeInto(form->CylinderSidesSpinBox->Handle(), "3");
    typeInto(form->CylinderSegmentsSpinBox->Handle(), "57");
    typeInto(form->LuminosityNumberBox->Handle(), "1");
    typeInto(form->DiffuseNumberBox->Handle(), "33");
    // 1000 is the specularity box's maximum, and 1000 / 100 gives 10.0f below.
    typeInto(form->SpecularityNumberBox->Handle(), "1000");
    typeInto(form->GlossinessNumberBox->Handle(), "0");
    typeInto(form->ReflectionNumberBox->Handle(), "100");
    const EngineCall& got = press(*form);
    EXPECT_EQ(got.sphsides, 100);
    EXPECT_EQ(got.sphsegs, 2);
    EXPECT_EQ(got.cylsides, 3);
    EXPECT_EQ(got.cylsegs, 57);
    EXPECT_EQ(got.lumi, 1.0f / 100.0f); // the float nearest 0.01
    EXPECT_EQ(got.diff, 33.0f / 100.0f);
    EXPECT_EQ(got.spec, 10.0f);
    EXPECT_EQ(got.glos, 0.0f);
    EXPECT_EQ(got.refl, 1.0f);
    // The window keeps what it last read.
    EXPECT_EQ(form->sphsides, 100);
    EXPECT_EQ(form->cylsegs, 57);
    EXPECT_EQ(form->lumi, 1.0f / 100.0f);
    EXPECT_EQ(form->spec, 10.0f);
}

TEST(Options, PathsGoExactlyAsTyped)
{
    const auto form = openWindow();
    // Leading and trailing blanks are kept to show the window passes the edit text without
    // trimming.
    typeInto(form->InEdit->Handle(), "  scene with blanks.pov ", false);
    typeInto(form->OutEdit->Handle(), "out", false);
    const EngineCall& got = press(*form);
    EXPECT_EQ(got.infile, UnicodeString("  scene with blanks.pov "));
    EXPECT_EQ(got.outfile, UnicodeString("out"));
}

TEST(Status, EachResultCodeHasItsText)
{
    struct Row {
        int result;
        const char* status;
    };
    const Row rows[] = {
        {jobok, "Job complete"},           {cantread, "Cannot read file"}, {cantwrite, "Cannot write file"},
        {badparams, "Invalid parameters"}, {4, "Unknown error"},           {-1, "Unknown error"},
        {INT_MIN, "Unknown error"},        {INT_MAX, "Unknown error"},
    };
    // One window serves all rows, so each row also checks that the status is replaced on every
    // press.
    const auto form = openWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status + (" for " + std::to_string(row.result)));
        spy::result = row.result;
        const int before = spy::processCalls;
        press(*form);
        EXPECT_EQ(spy::processCalls, before + 1);
        EXPECT_EQ(statusOf(*form), row.status);
        EXPECT_TRUE(form->WriteButton->Handle()->isEnabled());
    }
    // Restores success so later tests that use the spy start from jobok.
    spy::result = jobok;
}

} // namespace
