#pragma once

#include "fmx.h"

// The main window. Its controls and their settings come from Main.fmx.
class TQuorvaneForm : public TForm {
  public: // bound by name to the objects of Main.fmx
    TSpinBox* SphereSidesSpinBox = Bind<TSpinBox>("SphereSidesSpinBox");
    TSpinBox* SphereSegmentsSpinBox = Bind<TSpinBox>("SphereSegmentsSpinBox");
    TSpinBox* CylinderSidesSpinBox = Bind<TSpinBox>("CylinderSidesSpinBox");
    TSpinBox* CylinderSegmentsSpinBox = Bind<TSpinBox>("CylinderSegmentsSpinBox");
    TPanel* PolygonsPanel = Bind<TPanel>("PolygonsPanel");
    TLabel* SpheresLabel = Bind<TLabel>("SpheresLabel");
    TLabel* CylindersLabel = Bind<TLabel>("CylindersLabel");
    TLabel* SidesLabel = Bind<TLabel>("SidesLabel");
    TLabel* SegmentsLabel = Bind<TLabel>("SegmentsLabel");
    TGroupBox* VMapGroupBox = Bind<TGroupBox>("VMapGroupBox");
    TRadioButton* NoneRadioButton = Bind<TRadioButton>("NoneRadioButton");
    TRadioButton* MinimalRadioButton = Bind<TRadioButton>("MinimalRadioButton");
    TRadioButton* AllRadioButton = Bind<TRadioButton>("AllRadioButton");
    TGroupBox* SurfacesGroupBox = Bind<TGroupBox>("SurfacesGroupBox");
    TRadioButton* SeparateRadioButton = Bind<TRadioButton>("SeparateRadioButton");
    TRadioButton* CombineRadioButton = Bind<TRadioButton>("CombineRadioButton");
    TPanel* SurfacePanel = Bind<TPanel>("SurfacePanel");
    TCheckBox* SetSurfaceCheckBox = Bind<TCheckBox>("SetSurfaceCheckBox");
    TNumberBox* LuminosityNumberBox = Bind<TNumberBox>("LuminosityNumberBox");
    TNumberBox* DiffuseNumberBox = Bind<TNumberBox>("DiffuseNumberBox");
    TNumberBox* SpecularityNumberBox = Bind<TNumberBox>("SpecularityNumberBox");
    TNumberBox* GlossinessNumberBox = Bind<TNumberBox>("GlossinessNumberBox");
    TNumberBox* ReflectionNumberBox = Bind<TNumberBox>("ReflectionNumberBox");
    TLabel* LuminosityLabel = Bind<TLabel>("LuminosityLabel");
    TLabel* DiffuseLabel = Bind<TLabel>("DiffuseLabel");
    TLabel* SpecularityLabel = Bind<TLabel>("SpecularityLabel");
    TLabel* GlossinessLabel = Bind<TLabel>("GlossinessLabel");
    TLabel* ReflectionLabel = Bind<TLabel>("ReflectionLabel");
    TOpenDialog* OpenDialog = Bind<TOpenDialog>("OpenDialog");
    TSaveDialog* SaveDialog = Bind<TSaveDialog>("SaveDialog");
    TStatusBar* StatusBar = Bind<TStatusBar>("StatusBar");
    TEdit* InEdit = Bind<TEdit>("InEdit");
    TEdit* OutEdit = Bind<TEdit>("OutEdit");
    TButton* InButton = Bind<TButton>("InButton");
    TButton* OutButton = Bind<TButton>("OutButton");
    TButton* WriteButton = Bind<TButton>("WriteButton");
    TLabel* StatusLabel = Bind<TLabel>("StatusLabel");

    // Puts the chosen scene file into InEdit; a cancelled dialog changes nothing.
    void InButtonClick(TObject* Sender);
    // Puts the chosen script file into OutEdit; a cancelled dialog changes nothing.
    void OutButtonClick(TObject* Sender);
    // Runs one conversion with the options shown and reports it in StatusLabel.
    void WriteButtonClick(TObject* Sender);

    // What WriteButtonClick last read from the boxes; the counts as whole
    // numbers, the finish values as fractions (1 meaning 100 %).
    int sphsides;
    int sphsegs;
    int cylsides;
    int cylsegs;
    float lumi;
    float diff;
    float spec;
    float glos;
    float refl;

    explicit TQuorvaneForm(TComponent* Owner);
    ~TQuorvaneForm() override;
};

extern TQuorvaneForm* QuorvaneForm;
