#include "controls.h"

#include "application.h"
#include "qt_text.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A whole number that may be typed digit by digit. Unlike QSpinBox's own
// validation, a number beyond the limits can be typed in full and is then
// held at the nearest limit, instead of the keystroke being refused.
class IntegerBox final : public QSpinBox {
  public:
    IntegerBox(QWidget* parent, bool withButtons) : QSpinBox(parent)
    {
        setRange(0, 100);
        if (!withButtons)
            setButtonSymbols(QAbstractSpinBox::NoButtons);
    }

    QValidator::State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (!c.isDigit() && c != u'+' && c != u'-')
                return QValidator::Invalid;
        const std::optional<int> number = parse(input);
        return number && *number >= minimum() && *number <= maximum() ? QValidator::Acceptable
                                                                      : QValidator::Intermediate;
    }

    void fixup(QString& input) const override
    {
        if (const std::optional<int> number = parse(input))
            input = QString::number(std::clamp(*number, minimum(), maximum()));
    }

    int valueFromText(const QString& text) const override
    {
        return std::clamp(parse(text).value_or(value()), minimum(), maximum());
    }

  private:
    // An optional sign then ASCII digits; a number beyond int's range is
    // held at that range (the box's limits hold it further).
    static std::optional<int> parse(const QString& text)
    {
        qsizetype at = 0;
        bool negative = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            negative = text[at++] == u'-';
        if (at == text.size())
            return std::nullopt;
        long long magnitude = 0;
        for (; at < text.size(); ++at) {
            const char16_t c = text[at].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            magnitude = std::min(magnitude * 10 + (c - u'0'), 1LL << 32);
        }
        const long long number = negative ? -magnitude : magnitude;
        return static_cast<int>(
            std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

} // namespace

void TControl::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

TPanel::TPanel(std::string name, QWidget* parent) : TControl(std::move(name), new QFrame(parent))
{
    static_cast<QFrame*>(Handle())->setFrameShape(QFrame::StyledPanel);
}

TGroupBox::TGroupBox(std::string name, QWidget* parent) : TControl(std::move(name), new QGroupBox(parent)) {}

TStatusBar::TStatusBar(std::string name, QWidget* parent) : TControl(std::move(name), new QStatusBar(parent)) {}

TLabel::TLabel(std::string name, QWidget* parent) : TControl(std::move(name), new QLabel(parent)) {}

void TLabel::SetText(const UnicodeString& text)
{
    static_cast<QLabel*>(Handle())->setText(toQString(text));
}

TEdit::TEdit(std::string name, QWidget* parent) : TControl(std::move(name), new QLineEdit(parent)) {}

UnicodeString TEdit::GetText() const
{
    return toUnicodeString(static_cast<QLineEdit*>(Handle())->text());
}

void TEdit::SetText(const UnicodeString& text)
{
    static_cast<QLineEdit*>(Handle())->setText(toQString(text));
}

TButton::TButton(std::string name, QWidget* parent) : TControl(std::move(name), new QPushButton(parent))
{
    // The widget is the connection's context, so no click arrives once it is gone.
    QObject::connect(static_cast<QPushButton*>(Handle()), &QPushButton::clicked, Handle(),
                     [this] { Application->Dispatch(OnClick, this); });
}

TCheckBox::TCheckBox(std::string name, QWidget* parent) : TControl(std::move(name), new QCheckBox(parent)) {}

bool TCheckBox::GetIsChecked() const
{
    return static_cast<QCheckBox*>(Handle())->isChecked();
}

TRadioButton::TRadioButton(std::string name, QWidget* parent) : TControl(std::move(name), new QRadioButton(parent))
{
    // Qt's own exclusion works among siblings only; the form's groups replace it.
    static_cast<QRadioButton*>(Handle())->setAutoExclusive(false);
}

bool TRadioButton::GetIsChecked() const
{
    return static_cast<QRadioButton*>(Handle())->isChecked();
}

TCustomEditBox::TCustomEditBox(std::string name, QWidget* parent, bool withButtons)
    : TControl(std::move(name), new IntegerBox(parent, withButtons))
{
}

float TCustomEditBox::GetValue() const
{
    return static_cast<float>(static_cast<QSpinBox*>(Handle())->value());
}
