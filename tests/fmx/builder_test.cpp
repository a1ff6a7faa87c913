// Building a form from its layout: every mismatch between the layout and
// the form class is an Exception naming the file, the line and the name.
#include "qt_driver.h"

#include "fmx.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A form built from the layout text a test gives, binding no fields.
class LayoutForm : public TForm {
  public:
    // Every layout is named Test.fmx, so each expected message starts with "Test.fmx:". handlers
    // defaults to empty, so any OnClick in a layout names a handler the form does not have.
    explicit LayoutForm(const std::string& layout, const TFormHandlers& handlers = {})
        : TForm(Application, {"Test.fmx", layout}, handlers)
    {
    }
};

// Passes only when build throws an Exception whose UTF-8 message contains message as a substring.
// Rows may therefore give just a prefix, as in "from 0 to", which leaves the upper limit
// unchecked. A normal return is recorded as a failure, and exceptions of any other type escape to
// the test.
void expectFailure(const std::function<void()>& build, const std::string& message)
{
    try {
        build();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message.toUtf8().find(message), std::string::npos) << e.Message.toUtf8();
    }
}

TEST(FormBuilder, LayoutsItCannotBuildNameTheirFault)
{
    struct Row {
        const char* name;
        std::string body; // the objects and properties inside "object F: TF" ... "end"
        const char* message;
    };
    const Row rows[] = {
        {"unknown kind", "  object X: TFoo\n  end\n", "Test.fmx:2: unknown kind TFoo of X"},
        {"unknown property", "  object B: TButton\n    Colour = 1\n  end\n",
         "Test.fmx:3: TButton B has no property Colour"},
        {"another kind's property", "  object L: TLabel\n    Max = 1\n  end\n",
         "Test.fmx:3: TLabel L has no property Max"},
        {"geometry on a dialog", "  object D: TOpenDialog\n    Position.X = 1\n  end\n",
         "Test.fmx:3: TOpenDialog D has no property Position.X"},
        {"unknown form property", "  Colour = 1\n", "Test.fmx:2: the form has no property Colour"},
        {"unknown handler", "  object B: TButton\n    OnClick = Missing\n  end\n",
         "Test.fmx:3: OnClick of B names Missing, which the form has no handler of"},
        {"text as a number", "  object B: TButton\n    Text = 5\n  end\n",
         "Test.fmx:3: Text of B must be a quoted text"},
        {"negative size", "  object B: TButton\n    Size.Width = -1\n  end\n",
         "Test.fmx:3: Size.Width of B must be a whole number from 0 to"},
        {"fractional position", "  object B: TButton\n    Position.X = 1.5\n  end\n",
         "Test.fmx:3: Position.X of B must be a whole number"},
        {"boolean", "  object C: TCheckBox\n    IsChecked = Yes\n  end\n",
         "Test.fmx:3: IsChecked of C must be True or False"},
        {"border style", "  BorderStyle = Round\n", "Test.fmx:2: BorderStyle of F must be Single or Sizeable"},
        {"align", "  object S: TStatusBar\n    Align = Top\n  end\n",
         "Test.fmx:3: Align of S must be None, Bottom or Client"},
        {"same name twice", "  object B: TButton\n  end\n  object B: TLabel\n  end\n",
         "Test.fmx:4: a second object named B (the first is on line 2)"},
        {"dialog holding a control", "  object D: TOpenDialog\n    object B: TButton\n    end\n  end\n",
         "Test.fmx:3: D is a TOpenDialog and holds no objects"},
        {"minimum above maximum", "  object N: TNumberBox\n    Min = 5\n    Max = 4\n  end\n",
         "Test.fmx:2: N has Min 5 above Max 4"},
        {"filter without its pattern", "  object D: TOpenDialog\n    Filter = 'Text files'\n  end\n",
         "Test.fmx:3: Filter of D: the filter \"Text files\" has a description without its pattern"},
        {"malformed", "  object B: TButton\n", "Test.fmx:1: object F has no \"end\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The form is built inside the lambda, so any form that did get built is destroyed before
        // the next row.
        expectFailure([&] { LayoutForm form("object F: TF\n" + row.body + "end\n"); }, row.message);
    }
    // A root object that is not the form cannot be wrapped in F, so this case is checked on its
    // own.
    expectFailure([] { LayoutForm form("object B: TButton\nend\n"); },
                  "Test.fmx:1: the layout's first object is the form itself, not a TButton");
}

// The layout that FieldForm is built from, set by each test.
std::string fieldLayout;

// The Bind member demands an object OkButton of kind TButton in the layout. The constructor reads
// the global fieldLayout, so each row must set it before creating the form.
class FieldForm : public TForm {
  public:
    TButton* OkButton = Bind<TButton>("OkButton");
    explicit FieldForm(TComponent* Owner) : TForm(Owner, {"Field.fmx", fieldLayout}, {}) {}
};

TEST(FormBuilder, FieldsAndObjectsMatchInBothDirections)
{
    struct Row {
        const char* name;
        std::string layout;
        const char* message;
    };
    // A missing object has no line to point at, so that message has no line number; the other two
    // name the line of the object at fault.
    const Row rows[] = {
        {"field without an object", "object F: TF\nend\n",
         "Field.fmx: the form's field OkButton has no object in the layout"},
        {"object without a field",
         "object F: TF\n  object OkButton: TButton\n  end\n  object Extra: TLabel\n  end\nend\n",
         "Field.fmx:4: the form has no field for the object Extra"},
        {"object of another kind", "object F: TF\n  object OkButton: TLabel\n  end\nend\n",
         "Field.fmx:2: OkButton is a TLabel, but the form's field wants a TButton"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fieldLayout = row.layout;
        FieldForm* form = nullptr;
        // CreateForm is given the address of the form pointer to fill.
        expectFailure([&] { Application->CreateForm(&form); }, row.message);
        // A form that fails to build must leave the caller's pointer null, with no half-built form
        // handed out.
        EXPECT_EQ(form, nullptr);
    }
}

TEST(FormBuilder, WindowAndAlignedControlsTakeTheLayoutsGeometry)
{
    LayoutForm fixed("object F: TF\n"
                     "  BorderStyle = Single\n"
                     "  Caption = 'Fixed'\n"
                     "  ClientWidth = 300\n"
                     "  ClientHeight = 200\n"
                     "  object Panel: TPanel\n"
                     "    Position.X = 10\n"
                     "    Position.Y = 20\n"
                     "    Size.Width = 100\n"
                     "    Size.Height = 50\n"
                     "    object Filler: TLabel\n"
                     "      Align = Client\n"
                     "      Margins.Top = 3\n"
                     "    end\n"
                     "  end\n"
                     "  object Bar: TStatusBar\n"
                     "    Margins.Left = 5\n"
                     "    Margins.Right = 7\n"
                     "    Margins.Bottom = 2\n"
                     "    Size.Height = 22\n"
                     "    Align = Bottom\n"
                     "  end\n"
                     "end\n");
    QWidget* window = fixed.Handle();
    EXPECT_EQ(window->windowTitle(), "Fixed");
    EXPECT_EQ(window->size(), QSize(300, 200));
    // BorderStyle = Single pins both the minimum and the maximum size to the client size, so the
    // window cannot be resized.
    EXPECT_EQ(window->minimumSize(), QSize(300, 200));
    EXPECT_EQ(window->maximumSize(), QSize(300, 200));
    EXPECT_EQ(window->findChild<QWidget*>("Panel")->geometry(), QRect(10, 20, 100, 50));
    // Filler is aligned Client inside Panel's 100×50 area with a top margin of 3, so it takes y =
    // 3 and height 50 − 3 = 47 at full width.
    EXPECT_EQ(window->findChild<QWidget*>("Filler")->geometry(), QRect(0, 3, 100, 47));
    // Bar is aligned Bottom in the 300×200 client area: x = left margin 5, width 300 − 5 − 7 =
    // 288, y = 200 − 2 (bottom margin) − 22 (height) = 176.
    EXPECT_EQ(window->findChild<QWidget*>("Bar")->geometry(), QRect(5, 176, 288, 22));

    LayoutForm sizeable("object F: TF\n  ClientWidth = 300\n  ClientHeight = 200\nend\n");
    EXPECT_EQ(sizeable.Handle()->size(), QSize(300, 200));
    // Without BorderStyle the window stays resizable, so its minimum and maximum differ.
    EXPECT_NE(sizeable.Handle()->minimumSize(), sizeable.Handle()->maximumSize());
}

} // namespace
