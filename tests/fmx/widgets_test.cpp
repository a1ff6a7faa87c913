// The controls, dialogs and event dispatch, driven through the real widgets.
#include "qt_driver.h"

#include "fmx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QRawFont>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Spin gives Value before Min, yet it still starts at 6 with limits 3 to 100. Plain sets nothing,
// so it shows the platform defaults checked below.
const char* const boxesLayout = "object F: TF\n"
                                "  object Spin: TSpinBox\n"
                                "    Value = 6\n" // before its limits: they apply first all the same
                                "    Min = 3\n"
                                "  end\n"
                                "  object Number: TNumberBox\n"
                                "    Max = 1000\n"
                                "    Value = 20\n"
                                "  end\n"
                                "  object Plain: TNumberBox\n"
                                "  end\n"
                                "end\n";

class BoxesForm : public TForm {
  public:
    TSpinBox* Spin = Bind<TSpinBox>("Spin");
    TNumberBox* Number = Bind<TNumberBox>("Number");
    TNumberBox* Plain = Bind<TNumberBox>("Plain");
    BoxesForm() : TForm(Application, {"Boxes.fmx", boxesLayout}, {}) {}
};

TEST(EditBoxes, StartWithTheLayoutsValuesAndThePlatformDefaults)
{
    BoxesForm form;
    EXPECT_EQ(form.Spin->GetValue(), 6.0f);
    EXPECT_EQ(form.Number->GetValue(), 20.0f);
    EXPECT_EQ(form.Plain->GetValue(), 0.0f);
    // Each box's handle is a QSpinBox, which holds whole numbers only.
    const auto* plain = static_cast<QSpinBox*>(form.Plain->Handle());
    EXPECT_EQ(plain->minimum(), 0);
    EXPECT_EQ(plain->maximum(), 100);
    EXPECT_EQ(static_cast<QSpinBox*>(form.Spin->Handle())->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    // A TSpinBox shows up and down arrows; a TNumberBox shows none.
    EXPECT_EQ(plain->buttonSymbols(), QAbstractSpinBox::NoButtons);
}

TEST(EditBoxes, TypedValuesAreWholeNumbersHeldAtTheLimits)
{
    struct Row {
        const char* typed;
        float spin;   // limits 3..100, starting at 6
        float number; // limits 0..1000, starting at 20
    };
    // Examples: "250" is held at Spin's maximum of 100 but fits Number's 1000. "0" and "-7" are
    // raised to the minimums 3 and 0. In "1.5", "4,5" and "1e3" the non-digits are refused,
    // leaving 15, 45 and 13. A number longer than any int is held at each maximum.
    const Row rows[] = {
        {"50", 50, 50},      {"250", 100, 250},
        {"5000", 100, 1000}, {"99999999999999999999", 100, 1000},
        {"0", 3, 0},         {"-7", 3, 0},
        {"+9", 9, 9},        {"1.5", 15, 15}, // the decimal point is refused, the digits taken
        {"4,5", 45, 45},     {"1e3", 13, 13},
        {"12abc", 12, 12},   {"", 6, 20}, // nothing typed: the value stays
        {"-", 6, 20},                     // no number: the value stays
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // A new form for each row, so every row starts from 6 and 20.
        BoxesForm form;
        typeInto(form.Spin->Handle(), row.typed);
        typeInto(form.Number->Handle(), row.typed);
        EXPECT_EQ(form.Spin->GetValue(), row.spin);
        EXPECT_EQ(form.Number->GetValue(), row.number);
    }
}

TEST(EditBoxes, SteppingStopsAtTheLimits)
{
    BoxesForm form;
    auto* spin = static_cast<QSpinBox*>(form.Spin->Handle());
    // A step far past either limit stops at that limit: up to 100, then down to 3.
    spin->stepBy(1000);
    EXPECT_EQ(form.Spin->GetValue(), 100.0f);
    spin->stepBy(-1000);
    EXPECT_EQ(form.Spin->GetValue(), 3.0f);
    auto* number = static_cast<QSpinBox*>(form.Number->Handle());
    // One Down key press steps 20 to 19, a step of 1.
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(form.Number->GetValue(), 19.0f);
}

TEST(RadioButtons, ExcludeEachOtherByGroupNameAcrossParents)
{
    // Group A and group B are each split between a TPanel and a TGroupBox, so the exclusion has to
    // follow GroupName across parents.
    class RadioForm : public TForm {
      public:
        TRadioButton* A1 = Bind<TRadioButton>("A1");
        TRadioButton* A2 = Bind<TRadioButton>("A2");
        TRadioButton* B1 = Bind<TRadioButton>("B1");
        TRadioButton* B2 = Bind<TRadioButton>("B2");
        RadioForm()
            : TForm(Application,
                    {"Radio.fmx",
                     "object F: TF\n"
                     "  object Left: TPanel\n"
                     "    object A1: TRadioButton\n      GroupName = 'A'\n      IsChecked = True\n    end\n"
                     "    object B1: TRadioButton\n      GroupName = 'B'\n      IsChecked = True\n    end\n"
                     "  end\n"
                     "  object Right: TGroupBox\n"
                     "    object A2: TRadioButton\n      GroupName = 'A'\n    end\n"
                     "    object B2: TRadioButton\n      GroupName = 'B'\n    end\n"
                     "  end\n"
                     "end\n"},
                    {})
        {
        }
    };
    RadioForm form;
    // click aims at x = 6 and half the height, so each radio gets a real size first.
    for (TRadioButton* radio : {form.A1, form.A2, form.B1, form.B2})
        radio->Handle()->resize(80, 20);
    click(form.A2->Handle());
    EXPECT_FALSE(form.A1->GetIsChecked());
    EXPECT_TRUE(form.A2->GetIsChecked());
    EXPECT_TRUE(form.B1->GetIsChecked()) << "another group is left alone";
    click(form.A2->Handle());
    // Clicking a radio that is already checked does not uncheck it.
    EXPECT_TRUE(form.A2->GetIsChecked()) << "clicking the checked one keeps it checked";
    click(form.A1->Handle());
    EXPECT_TRUE(form.A1->GetIsChecked());
    EXPECT_FALSE(form.A2->GetIsChecked());
}

class DialogForm : public TForm {
  public:
    // Open carries a filter of two description|pattern pairs and a title; Save sets neither.
    TOpenDialog* Open = Bind<TOpenDialog>("Open");
    TSaveDialog* Save = Bind<TSaveDialog>("Save");
    DialogForm()
        : TForm(Application,
                {"Dialogs.fmx", "object F: TF\n"
                                "  object Open: TOpenDialog\n"
                                "    Filter = 'POV-Ray Scene File (*.pov)|*.pov|Text files|*.txt;*.text'\n"
                                "    Title = 'Pick one'\n"
                                "  end\n"
                                "  object Save: TSaveDialog\n"
                                "  end\n"
                                "end\n"},
                {})
    {
    }
};

TEST(FileDialogs, ShowTheirTitleAndFiltersAndReturnTheChosenFile)
{
    DialogForm form;
    QString title;
    QStringList filters;
    // mode starts as AcceptSave so that the later AcceptOpen check proves the callback really ran.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    // Registered before Execute because Execute blocks inside the dialog's event loop, where the
    // poll finds the dialog.
    const auto answered = whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->acceptMode();
        // The chosen file need not exist for an open dialog to accept it.
        chooseFile(dialog, "/tmp/not-there-yet.pov");
    });
    EXPECT_TRUE(form.Open->Execute());
    EXPECT_TRUE(*answered);
    EXPECT_EQ(title, "Pick one");
    // A pattern already in its description is not repeated. "*.txt;*.text" becomes "(*.txt
    // *.text)", with the semicolon turned into a space, after the description.
    EXPECT_EQ(filters, QStringList({"POV-Ray Scene File (*.pov)", "Text files (*.txt *.text)"}));
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(form.Open->GetFileName(), UnicodeString("/tmp/not-there-yet.pov"));

    const auto saved = whenModal([&](QWidget* modal) {
        mode = static_cast<QFileDialog*>(modal)->acceptMode();
        chooseFile(modal, "/tmp/out.ls");
    });
    EXPECT_TRUE(form.Save->Execute());
    EXPECT_TRUE(*saved);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(form.Save->GetFileName(), UnicodeString("/tmp/out.ls"));
}

TEST(FileDialogs, CancelledDialogReturnsFalseAndKeepsTheLastFile)
{
    DialogForm form;
    EXPECT_TRUE(form.Open->GetFileName().IsEmpty());
    // The returned flag is ignored here; Execute returning false is enough to show the dialog was
    // reached and cancelled.
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(form.Open->Execute());
    EXPECT_TRUE(form.Open->GetFileName().IsEmpty());

    whenModal([](QWidget* modal) { chooseFile(modal, "/tmp/first.pov"); });
    ASSERT_TRUE(form.Open->Execute());
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(form.Open->Execute());
    // Cancelling keeps the file chosen earlier instead of clearing it.
    EXPECT_EQ(form.Open->GetFileName(), UnicodeString("/tmp/first.pov"));
}

// The handler table maps the names given by OnClick in the layout to functions. They receive the
// form as a TForm, hence the static_cast. fault is set by each test before a click.
class ButtonsForm : public TForm {
  public:
    TButton* Throwing = Bind<TButton>("Throwing");
    TButton* Counting = Bind<TButton>("Counting");
    std::function<void()> fault;
    int clicks = 0;
    ButtonsForm()
        : TForm(Application,
                {"Buttons.fmx", "object F: TF\n"
                                "  object Throwing: TButton\n    Size.Width = 80\n    OnClick = Fail\n  end\n"
                                "  object Counting: TButton\n    Size.Width = 80\n    OnClick = Count\n  end\n"
                                "end\n"},
                {{"Fail", [](TForm& f, TObject*) { static_cast<ButtonsForm&>(f).fault(); }},
                 {"Count", [](TForm& f, TObject*) { ++static_cast<ButtonsForm&>(f).clicks; }}})
    {
    }
};

TEST(EventDispatch, HandlerExceptionsAreShownAndTheWindowRunsOn)
{
    struct Row {
        const char* name;
        std::function<void()> fault;
        QString shown;
    };
    // A thrown value that is neither kind of exception leaves the message box with empty text.
    const Row rows[] = {
        {"Exception", [] { throw Exception("Cannot do that"); }, "Cannot do that"},
        {"standard exception", [] { throw std::runtime_error("standard trouble"); }, "standard trouble"},
        {"anything else", [] { throw 42; }, ""},
    };
    // One form for all rows, so after each fault the same window must keep working.
    ButtonsForm form;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.fault = row.fault;
        QString text;
        const auto answered = whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        click(form.Throwing->Handle());
        EXPECT_TRUE(*answered);
        EXPECT_EQ(text, row.shown);
        // A click on the other button after each fault proves that events still reach their
        // handlers.
        const int before = form.clicks;
        click(form.Counting->Handle());
        EXPECT_EQ(form.clicks, before + 1);
    }
}

TEST(EventDispatch, DisabledButtonRaisesNoClick)
{
    ButtonsForm form;
    form.Counting->SetEnabled(false);
    // Clicking a disabled button raises no OnClick, so clicks stays 0 until the button is enabled
    // again.
    click(form.Counting->Handle());
    EXPECT_EQ(form.clicks, 0);
    form.Counting->SetEnabled(true);
    click(form.Counting->Handle());
    EXPECT_EQ(form.clicks, 1);
}

TEST(ProcessMessages, HandlesWhatIsPendingAndReturns)
{
    bool ran = false;
    // A queued call runs only when the event loop handles pending events, so ran becomes true only
    // if ProcessMessages did that before returning.
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    Application->ProcessMessages();
    EXPECT_TRUE(ran);
}

TEST(WindowFont, IsTheFaceCompiledIntoTheProgramAt12Pixels)
{
    QFile file(":/quorvane/window_font.ttf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The font resource is loaded at 12 pixels as the reference to compare the window font
    // against.
    const QRawFont compiledIn(file.readAll(), 12);
    ASSERT_TRUE(compiledIn.isValid());

    const QFont font = QWidget().font();
    const QFontInfo used(font);
    EXPECT_EQ(used.family().toStdString(), compiledIn.familyName().toStdString());
    EXPECT_EQ(used.styleName().toStdString(), compiledIn.styleName().toStdString());
    EXPECT_EQ(used.pixelSize(), 12);
    // Family and style names can match for another version of the same face, so the raw "head"
    // tables are compared as well.
    EXPECT_TRUE(QRawFont::fromFont(font).fontTable("head") == compiledIn.fontTable("head"))
        << "a face of that name, but another version";
}

} // namespace
