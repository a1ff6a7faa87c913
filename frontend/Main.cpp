#include "Main.h"

#include "marlwick.h"

// The layout, compiled in from Main.fmx by the build.
extern const TFormResource MainFormResource;

TQuorvaneForm* QuorvaneForm = nullptr;

namespace {

const char* statusText(int result)
{
    switch (result) {
    case jobok: return "Job complete";
    case cantread: return "Cannot read file";
    case cantwrite: return "Cannot write file";
    case badparams: return "Invalid parameters";
    default: return "Unknown error";
    }
}

} // namespace

TQuorvaneForm::TQuorvaneForm(TComponent* Owner)
    : TForm(Owner, MainFormResource,
            {
                {"InButtonClick", Handler(&TQuorvaneForm::InButtonClick)},
                {"OutButtonClick", Handler(&TQuorvaneForm::OutButtonClick)},
                {"WriteButtonClick", Handler(&TQuorvaneForm::WriteButtonClick)},
            })
{
    // The layout's initial box values; the finish values not yet as fractions.
    sphsides = 6;
    sphsegs = 4;
    cylsides = 4;
    cylsegs = 1;
    lumi = 0;
    diff = 100;
    spec = 20;
    glos = 40;
    refl = 0;
}

TQuorvaneForm::~TQuorvaneForm() = default;

void TQuorvaneForm::InButtonClick(TObject*)
{
    if (OpenDialog->Execute())
        InEdit->SetText(OpenDialog->GetFileName());
}

void TQuorvaneForm::OutButtonClick(TObject*)
{
    if (SaveDialog->Execute())
        OutEdit->SetText(SaveDialog->GetFileName());
}

void TQuorvaneForm::WriteButtonClick(TObject*)
{
    StatusLabel->SetText("Processing");
    WriteButton->SetEnabled(false);
    // Draws the text and the disabled button before the conversion holds the thread.
    Application->ProcessMessages();

    // The boxes hold whole numbers within their limits, so these conversions are exact.
    sphsides = static_cast<int>(SphereSidesSpinBox->GetValue());
    sphsegs = static_cast<int>(SphereSegmentsSpinBox->GetValue());
    cylsides = static_cast<int>(CylinderSidesSpinBox->GetValue());
    cylsegs = static_cast<int>(CylinderSegmentsSpinBox->GetValue());
    lumi = LuminosityNumberBox->GetValue() / 100.0f;
    diff = DiffuseNumberBox->GetValue() / 100.0f;
    spec = SpecularityNumberBox->GetValue() / 100.0f;
    glos = GlossinessNumberBox->GetValue() / 100.0f;
    refl = ReflectionNumberBox->GetValue() / 100.0f;

    const extents ext = AllRadioButton->GetIsChecked()       ? vmapall
                        : MinimalRadioButton->GetIsChecked() ? vmapminimal
                                                             : vmapnone;
    const surfmode smode = CombineRadioButton->GetIsChecked() ? combined : separate;
    const finishmode fmode = SetSurfaceCheckBox->GetIsChecked() ? setfinish : nofinish;

    marlwick engine(ext, smode, fmode, sphsides, sphsegs, cylsides, cylsegs, lumi, diff, spec, glos, refl);
    engine.infile = InEdit->GetText();
    engine.outfile = OutEdit->GetText();
    int result;
    try {
        result = engine.Process();
    } catch (...) {
        // Memory ran out mid-run. The window stays usable; the platform shows
        // the exception once it has left the handler.
        StatusLabel->SetText("Unknown error");
        WriteButton->SetEnabled(true);
        throw;
    }
    StatusLabel->SetText(statusText(result));
    WriteButton->SetEnabled(true);
}
