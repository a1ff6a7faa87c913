// The layout reader on its own, without Qt.
#include "exception.h"
#include "form_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(FormReader, ReadsObjectsPropertiesAndLines)
{
    const FormObject root = readForm("\n"
                                     "object MainForm: TMainForm\n"
                                     "  Caption = 'it''s mine'\n"
                                     "\n"
                                     "  object Box: TSpinBox\n"
                                     "    Position.X = -8.5\n"
                                     "    Value = +6\n"
                                     "    Touch.Gestures = [LongTap, DoubleTap]\n"
                                     "    Empty = []\n"
                                     "    Visible = True\n"
                                     "  end\n"
                                     "  object Dialog: TOpenDialog\n"
                                     "  end\n"
                                     "end\n",
                                     "Test.fmx");
    EXPECT_EQ(root.name, "MainForm");
    EXPECT_EQ(root.kind, "TMainForm");
    EXPECT_EQ(root.line, 2);
    // Child objects are kept in children, not in properties, so the root has just its Caption.
    ASSERT_EQ(root.properties.size(), 1u);
    EXPECT_EQ(root.properties[0].value.type, FormValue::Text);
    EXPECT_EQ(root.properties[0].value.text, "it's mine");
    EXPECT_EQ(root.properties[0].line, 3);

    ASSERT_EQ(root.children.size(), 2u);
    const FormObject& box = root.children[0];
    EXPECT_EQ(box.name, "Box");
    EXPECT_EQ(box.kind, "TSpinBox");
    EXPECT_EQ(box.line, 5);
    ASSERT_EQ(box.properties.size(), 5u);
    EXPECT_EQ(box.properties[0].name, "Position.X");
    EXPECT_EQ(box.properties[0].value.type, FormValue::Number);
    // Numbers may carry a sign and a fraction: -8.5 is kept as is and +6 reads as 6.
    EXPECT_EQ(box.properties[0].value.number, -8.5);
    EXPECT_EQ(box.properties[1].value.number, 6);
    EXPECT_EQ(box.properties[2].value.type, FormValue::Set);
    // Set items keep the order they were written in.
    EXPECT_EQ(box.properties[2].value.items, (std::vector<std::string>{"LongTap", "DoubleTap"}));
    // [] is a set with no items.
    EXPECT_TRUE(box.properties[3].value.items.empty());
    // True is read as an identifier, not as a boolean; the reader does not decide what it means.
    EXPECT_EQ(box.properties[4].value.type, FormValue::Identifier);
    EXPECT_EQ(box.properties[4].value.text, "True");
    EXPECT_EQ(root.children[1].line, 12);
    EXPECT_TRUE(root.children[1].properties.empty());
}

TEST(FormReader, TakesCrLfLineEnds)
{
    // The \r before each \n belongs to the line end, not to the value, and does not upset the
    // closing end.
    const FormObject root = readForm("object F: TF\r\n  Text = 'a b'\r\nend\r\n", "Test.fmx");
    ASSERT_EQ(root.properties.size(), 1u);
    EXPECT_EQ(root.properties[0].value.text, "a b");
}

TEST(FormReader, MalformedTextNamesFileLineAndFault)
{
    struct Row {
        const char* name;
        std::string text;
        const char* message;
    };
    // Builds maxFormDepth + 1 nested "object" lines with no "end" at all, so the depth limit must
    // be reported before the missing end would be.
    const std::string nested = [] {
        std::string text;
        for (int i = 0; i <= maxFormDepth; ++i)
            text += "object O" + std::to_string(i) + ": TPanel\n";
        return text;
    }();
    const Row rows[] = {
        {"empty", "", "Test.fmx: the layout is empty"},
        {"only blanks", "  \n\t\n", "Test.fmx: the layout is empty"},
        {"no object keyword", "thing F: TF\nend\n", "Test.fmx:1: the layout must start with \"object\""},
        {"no colon", "object F TF\nend\n", "Test.fmx:1: expected ':' between the object's name and its kind"},
        {"no kind", "object F:\nend\n", "Test.fmx:1: expected the object's kind"},
        {"missing end", "object F: TF\n  object B: TButton\n  end\n", "Test.fmx:1: object F has no \"end\""},
        {"text after the form", "object F: TF\nend\nend\n", "Test.fmx:3: text after the form's \"end\""},
        {"no equals", "object F: TF\n  Caption 'x'\nend\n", "Test.fmx:2: expected '=' after the property name"},
        {"no value", "object F: TF\n  Caption =\nend\n", "Test.fmx:2: expected a value"},
        {"unclosed text", "object F: TF\n  Caption = 'x\nend\n", "Test.fmx:2: text without its closing quote"},
        {"unclosed set", "object F: TF\n  S = [A, B\nend\n", "Test.fmx:2: expected ']' to close the set"},
        {"bad number", "object F: TF\n  X = 1.\nend\n", "Test.fmx:2: expected a value, found \"1.\""},
        {"huge number", "object F: TF\n  X = 1" + std::string(400, '0') + "\nend\n", "Test.fmx:2: number out of range"},
        {"trailing text", "object F: TF\n  X = 1 2\nend\n", "Test.fmx:2: unexpected \"2\""},
        {"dangling dot", "object F: TF\n  Position. = 1\nend\n", "Test.fmx:2: expected a property name after '.'"},
        {"twice", "object F: TF\n  X = 1\n  X = 2\nend\n", "Test.fmx:3: X given twice for F"},
        {"end with more", "object F: TF\nend F\n", "Test.fmx:2: unexpected \"F\""},
        {"too deep", nested, "objects nested deeper than"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            readForm(row.text, "Test.fmx");
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            // As in the builder tests, only a substring of the message is checked, so the "too
            // deep" row need not spell out the limit.
            EXPECT_NE(e.Message.toUtf8().find(row.message), std::string::npos) << e.Message.toUtf8();
        }
    }
}

} // namespace
