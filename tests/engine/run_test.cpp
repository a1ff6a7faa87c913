// The run: which line starts which primitive, where reading ends, and what
// the script holds around the surfaces.
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

struct KeywordRow {
    const char* line;
    const char* surface; // the surface the primitive creates, "" for none
};

// A keyword line followed by nothing: its primitive still converts, on the
// black surface of its kind.
TEST(Run, TheFirstKeywordALineContainsDecides)
{
    const KeywordRow rows[] = {
        {"sphere {", "Sphere0"},
        {"// a hemisphere", "Sphere0"},
        {"cone { // tip up", "Cone0"},
        {"cone and sphere", "Sphere0"},
        {"Sphere {", ""},
        {"cylinder {", "Cylinder0"},
        {"cylinder cone", "Cylinder0"},
        {"smooth_triangle {", "Triangle0"},
        {"smooth_triangle{", ""},
        {"smooth_triangle  {", ""},
        {"colored_smooth_triangle {", "Triangle0"},
        {"colored_smooth_triangle{", "Triangle0"},
        {"colored_smooth_triangle", "Triangle0"},
        {"mesh {", ""},
    };
    for (const KeywordRow& row : rows) {
        SCOPED_TRACE(row.line);
        const std::string scene = std::string("union {\n") + row.line;
        const Conversion got = convertText(scene);
        ASSERT_EQ(got.result, jobok);
        const std::string created = std::string("createsurface(\"") + row.surface + "\");";
        if (*row.surface)
            EXPECT_NE(got.script.find(created), std::string::npos) << got.script;
        else
            EXPECT_EQ(got.script, scriptHeader() + crlf("mergepoints();\n}\n"));
    }
}

TEST(Run, AKeywordLineWithoutItsDataStillConverts)
{
    const Conversion got = convertText("union {\nsphere {");
    EXPECT_EQ(got.script, scriptHeader() + crlf("createsurface(\"Sphere0\");\n"
                                                "surfObj=Surface(\"Sphere0\");\n"
                                                "surfObj.setValue(SURFCOLR,<0,0,0>);\n"
                                                "surfObj.setValue(SURFSMAN,50);\n"
                                                "setsurface(\"Sphere0\");\n"
                                                "makeball(,6,4,<-0,0,0>);\n"
                                                "mergepoints();\n}\n"));
}

struct ShortRow {
    const char* name;
    const char* scene;
    Modes modes;
    const char* tail; // the script after its header
};

TEST(Run, ScenesWithoutPrimitives)
{
    const ShortRow rows[] = {
        {"empty scene", "", {}, "mergepoints();\n}\n"},
        {"empty scene, all triangles mapped", "", {vmapall}, "}\n"},
        {"no union line: declarations to the end",
         "#declare A = 1;\nsphere {\n#declare B = 2;\n",
         {},
         "A = 1;\nB = 2;\nmergepoints();\n}\n"},
        {"union line last, without newline", "#declare A = 1;\nunion {", {}, "A = 1;\nmergepoints();\n}\n"},
        {"declaration after union is never copied", "union {\n#declare A = 1;\n}\n", {}, "mergepoints();\n}\n"},
        {"scene ends within the union line", "#declare A = 1;\nuni", {}, "A = 1;\nmergepoints();\n}\n"},
    };
    for (const ShortRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Conversion got = convertText(row.scene, row.modes);
        EXPECT_EQ(got.result, jobok);
        EXPECT_EQ(got.script, scriptHeader() + crlf(row.tail));
    }
}

} // namespace
