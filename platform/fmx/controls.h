#pragma once

#include "component.h"
#include "unicode_string.h"

class QWidget;

// A control wraps one Qt widget. The widget belongs to its Qt parent (and so
// to the form's window); the control is a handle that the form owns.
class TControl : public TComponent {
  public:
    // A disabled control shows as disabled and raises no click.
    void SetEnabled(bool enabled);
    // The wrapped widget, for the layout builder and for tests that drive
    // the real widget.
    QWidget* Handle() const { return widget_; }

  protected:
    TControl(std::string name, QWidget* widget) : TComponent(std::move(name)), widget_(widget) {}

  private:
    QWidget* widget_;
};

class TPanel final : public TControl {
  public:
    static constexpr const char* ClassName = "TPanel";
    TPanel(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
};

class TGroupBox final : public TControl {
  public:
    static constexpr const char* ClassName = "TGroupBox";
    TGroupBox(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
};

class TStatusBar final : public TControl {
  public:
    static constexpr const char* ClassName = "TStatusBar";
    TStatusBar(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
};

class TLabel final : public TControl {
  public:
    static constexpr const char* ClassName = "TLabel";
    TLabel(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
    void SetText(const UnicodeString& text);
};

class TEdit final : public TControl {
  public:
    static constexpr const char* ClassName = "TEdit";
    TEdit(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
    UnicodeString GetText() const;
    void SetText(const UnicodeString& text);
};

class TButton final : public TControl {
  public:
    static constexpr const char* ClassName = "TButton";
    TButton(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
    // Runs on a click; an exception it throws goes to Application->ShowException.
    TNotifyEvent OnClick;
};

class TCheckBox final : public TControl {
  public:
    static constexpr const char* ClassName = "TCheckBox";
    TCheckBox(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
    bool GetIsChecked() const;
};

// Radio buttons exclude each other by group name across the whole form,
// whatever their parents; the layout builder forms the groups.
class TRadioButton final : public TControl {
  public:
    static constexpr const char* ClassName = "TRadioButton";
    TRadioButton(std::string name, QWidget* parent);
    const char* kindName() const override { return ClassName; }
    bool GetIsChecked() const;
};

// A box holding a whole number between its minimum and maximum (defaults 0,
// 100 and 0). Typing takes digits and signs only; a typed value beyond a
// limit is held at that limit once the box takes it (Enter or leaving the
// box), and stepping stops at the limits.
class TCustomEditBox : public TControl {
  public:
    float GetValue() const;

  protected:
    TCustomEditBox(std::string name, QWidget* parent, bool withButtons);
};

// With up and down buttons.
class TSpinBox final : public TCustomEditBox {
  public:
    static constexpr const char* ClassName = "TSpinBox";
    TSpinBox(std::string name, QWidget* parent) : TCustomEditBox(std::move(name), parent, true) {}
    const char* kindName() const override { return ClassName; }
};

// Without buttons: keys and the wheel step it.
class TNumberBox final : public TCustomEditBox {
  public:
    static constexpr const char* ClassName = "TNumberBox";
    TNumberBox(std::string name, QWidget* parent) : TCustomEditBox(std::move(name), parent, false) {}
    const char* kindName() const override { return ClassName; }
};
