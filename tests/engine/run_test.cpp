// The run: which line starts which primitive, where reading ends, what the
// script holds around the surfaces, and that a script path naming the scene
// itself never empties it.
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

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

// A path to a file in the folder: the scene (scene.pov) in one of several
// ways, or another file.
enum class Naming {
    scene,         // its own path, as given
    otherSpelling, // through "." and "sub/.."
    relative,      // relative to the working folder
    symbolicLink,  // a symbolic link to it
    hardLink,      // a second name of the same file
    linkedFolder,  // through a symbolic link to its folder
    copy,          // a file of its own with the same bytes
    newFile,       // a file that doesn't exist yet
};

fs::path name(const TempFolder& folder, Naming naming)
{
    const fs::path scene = folder / "scene.pov";
    switch (naming) {
    case Naming::scene: return scene;
    case Naming::otherSpelling: fs::create_directory(folder / "sub"); return folder / "." / "sub" / ".." / "scene.pov";
    case Naming::relative: return fs::relative(scene);
    case Naming::symbolicLink: fs::create_symlink(scene, folder / "link.pov"); return folder / "link.pov";
    case Naming::hardLink: fs::create_hard_link(scene, folder / "hard.pov"); return folder / "hard.pov";
    case Naming::linkedFolder:
        fs::create_directory_symlink(folder.path(), folder / "again");
        return folder / "again" / "scene.pov";
    case Naming::copy: fs::copy_file(scene, folder / "copy.pov"); return folder / "copy.pov";
    case Naming::newFile: return folder / "script.ls";
    }
    return {};
}

// Every entry under the folder with what it holds: a file its bytes, a
// link its target.
std::map<std::string, std::string> contents(const TempFolder& folder)
{
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string at = fs::relative(entry.path(), folder.path()).string();
        if (entry.is_symlink())
            found[at] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[at] = readBytes(entry.path());
        else
            found[at] = "folder";
    }
    return found;
}

struct NamingRow {
    const char* name;
    Naming scene;
    Naming script;
    int result;
    std::int32_t sphereSides = 6;
};

void PrintTo(const NamingRow& row, std::ostream* out)
{
    *out << row.name;
}

class ScriptPath : public testing::TestWithParam<NamingRow> {};

// Creating the script empties its file before the scene is read, so a script
// path that names the scene in any way must be refused before that; a file
// of its own still converts.
TEST_P(ScriptPath, NeverEmptiesTheScene)
{
    const NamingRow& row = GetParam();
    const TempFolder folder;
    const std::string sceneText = "#declare R = 0.5;\nunion {\nsphere {\n<0,0,0>, R\ntranslate <1,2,3>\n"
                                  "pigment { rgb <1,0,0> }\n}\n}\n";
    writeBytes(folder / "scene.pov", sceneText);
    marlwick converter(vmapnone, separate, nofinish, row.sphereSides, 4, 4, 1, 0.0f, 1.0f, 0.2f, 0.4f, 0.0f);
    converter.infile = pathText(name(folder, row.scene));
    const fs::path script = name(folder, row.script);
    converter.outfile = pathText(script);
    const std::map<std::string, std::string> before = contents(folder);

    EXPECT_EQ(converter.Process(), row.result);

    EXPECT_EQ(readBytes(folder / "scene.pov"), sceneText) << "the scene changed";
    if (row.result == jobok)
        EXPECT_EQ(readBytes(script), convertText(sceneText).script);
    else
        EXPECT_EQ(contents(folder), before) << "a file was created or changed";
}

const NamingRow namingRows[] = {
    {"SamePath", Naming::scene, Naming::scene, cantwrite},
    {"AnotherSpelling", Naming::scene, Naming::otherSpelling, cantwrite},
    {"RelativeToTheWorkingFolder", Naming::scene, Naming::relative, cantwrite},
    {"SymbolicLink", Naming::scene, Naming::symbolicLink, cantwrite},
    {"HardLink", Naming::scene, Naming::hardLink, cantwrite},
    {"ThroughALinkedFolder", Naming::scene, Naming::linkedFolder, cantwrite},
    {"SceneThroughALinkScriptTheFile", Naming::symbolicLink, Naming::scene, cantwrite},
    {"OptionsAreCheckedFirst", Naming::scene, Naming::hardLink, badparams, 2},
    {"ACopyOfTheSceneConverts", Naming::scene, Naming::copy, jobok},
    {"ANewFileConverts", Naming::scene, Naming::newFile, jobok},
    {"ANewFileConvertsFromALinkedScene", Naming::symbolicLink, Naming::newFile, jobok},
};

INSTANTIATE_TEST_SUITE_P(NamingTheScene, ScriptPath, testing::ValuesIn(namingRows),
                         [](const testing::TestParamInfo<NamingRow>& info) { return std::string(info.param.name); });

} // namespace
