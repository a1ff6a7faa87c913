#pragma once

#include "component.h"
#include "unicode_string.h"

#include <vector>

// A file dialog, run modally over the application's main window.
class TCommonDialog : public TComponent {
  public:
    // True when the user confirmed a file, false when the dialog was cancelled.
    bool Execute();
    // The file chosen in the last confirmed run; empty before one.
    UnicodeString GetFileName() const { return fileName_; }

    // In the "Description|pattern|Description|pattern" form, several patterns
    // of one entry separated by ";". Throws Exception when an entry has no
    // pattern.
    void SetFilter(const UnicodeString& filter);
    void SetTitle(const UnicodeString& title) { title_ = title; }

  protected:
    TCommonDialog(std::string name, bool saving) : TComponent(std::move(name)), saving_(saving) {}

  private:
    bool saving_;
    std::vector<UnicodeString> nameFilters_; // Qt's "Description (*.a *.b)" form
    UnicodeString title_;
    UnicodeString fileName_;
};

class TOpenDialog final : public TCommonDialog {
  public:
    static constexpr const char* ClassName = "TOpenDialog";
    explicit TOpenDialog(std::string name) : TCommonDialog(std::move(name), false) {}
    const char* kindName() const override { return ClassName; }
};

class TSaveDialog final : public TCommonDialog {
  public:
    static constexpr const char* ClassName = "TSaveDialog";
    explicit TSaveDialog(std::string name) : TCommonDialog(std::move(name), true) {}
    const char* kindName() const override { return ClassName; }
};
