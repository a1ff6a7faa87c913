#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of a form layout, read into a tree. No Qt here: the builder
// (form_builder.h) turns the tree into controls.
//
// Grammar, one statement a line, blanks around tokens ignored, blank lines
// skipped:
//   object  := "object" Name ":" Kind  { property | object }  "end"
//   property:= Name { "." Name } "=" value
//   value   := number | text | identifier | set
//   number  := [ "+" | "-" ] digit { digit } [ "." digit { digit } ]
//   text    := "'" { any character but "'" | "''" } "'"      ('' is one ')
//   set     := "[" [ identifier { "," identifier } ] "]"
//   Name, Kind, identifier := letter or "_", then letters, digits, "_"
// The file holds exactly one object. Anything else, objects nested deeper
// than maxFormDepth, or a property given twice on one object, is an
// Exception that names the file and line.

struct FormValue {
    enum Type { Number, Text, Identifier, Set };
    Type type = Number;
    double number = 0;              // Number
    std::string text;               // Text (UTF-8), Identifier, or Number as written
    std::vector<std::string> items; // Set
};

struct FormProperty {
    std::string name; // dotted, as written: "Position.X"
    FormValue value;
    int line = 0;
};

struct FormObject {
    std::string name;
    std::string kind;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

constexpr int maxFormDepth = 32;

FormObject readForm(std::string_view text, const std::string& fileName);

// Throws the layer's one kind of layout error: "<file>:<line>: <what>", or
// "<file>: <what>" when line is 0.
[[noreturn]] void throwFormError(const std::string& fileName, int line, const std::string& what);
