// What the converter does with bad scenes and bad paths: every row gives its
// result code, leaves the script file as the run's order of opening implies
// (created or emptied before the scene is opened, untouched by a failed
// check), and never crashes, hangs or leaks (the sanitizer build runs it).

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// How the run gets its scene path: the scene as written, the temporary folder itself, a name with
// no file behind it, the scene with every permission removed, the scene path followed by an
// unpaired high surrogate or by a NUL character, or no path at all, leaving infile empty.
enum class In { scene, folder, missing, unreadable, surrogate, nul, none };
// How the run gets its script path: script.ls holding previousScript, a folder named out with a
// file inside, script.ls under a folder never created, script.ls made owner-read-only, /dev/full
// (opens, but writes fail for lack of space), a path with an unpaired low surrogate or a NUL
// character, or no path at all.
enum class Out { file, folder, missingFolder, readOnly, deviceFull, surrogate, nul, none };

// What the script path holds afterwards.
enum class Script {
    complete,  // a whole script: header, ..., "}"
    empty,     // created or emptied, nothing written
    untouched, // what was there before
    absent,    // nothing was created
    unchecked, // not a plain file (/dev/full)
};

// One catalogue case. The defaults describe a good run: jobok, a complete script, both paths
// given, vmapnone and six sphere sides, so each row states only where it differs.
struct Row {
    std::string name;
    std::string scene;
    int result = jobok;
    Script script = Script::complete;
    In in = In::scene;
    Out out = Out::file;
    extents ext = vmapnone;
    std::optional<std::string> sameAs = {}; // the script equals the one this scene gives
    std::string holds = {};                 // text the script contains, "\n" standing for CR LF
    // Passed to the converter as its sphere-side count; the row that sets 2 relies on the option
    // check rejecting it before any file is opened.
    std::int32_t sphereSides = 6;
};

// Written to script.ls before every run, so Script::untouched can tell a file that was never
// opened from one that was emptied or rewritten.
const std::string previousScript = "an earlier script\r\n";

// Every row converts with separate surfaces and no finish; the remaining counts (sphere segments
// 4, cylinder sides 4, cylinder segments 1) and finish values are none negative, so only
// sphereSides can fail the option check.
marlwick converter(extents ext, std::int32_t sphereSides = 6)
{
    return marlwick(ext, separate, nofinish, sphereSides, 4, 4, 1, 0.0f, 1.0f, 0.2f, 0.4f, 0.0f);
}

// Every complete script must start with header; it must end with ending, except under vmapall,
// where only the closing "}" line is required.
const std::string header = "@script modeler\r\n@version 2.6.1\r\n\r\n";
const std::string ending = "mergepoints();\r\n}\r\n";

// Failures name the row, not its bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// No shared setup: each row makes its own folder, files and converter inside the test body.
class BadInput : public testing::TestWithParam<Row> {};

TEST_P(BadInput, GivesItsResultAndKeepsWhatItShould)
{
    const Row& row = GetParam();
    // Root ignores mode bits, so the expected cantread or cantwrite could not happen; those rows
    // are skipped rather than failed.
    const bool needsPermissions = row.in == In::unreadable || row.out == Out::readOnly;
    if (needsPermissions && ::geteuid() == 0)
        GTEST_SKIP() << "permissions don't stop root";

    // Scene and script are both written before the paths are set, so every row starts with
    // previousScript in place.
    const TempFolder folder;
    const fs::path scene = folder / "scene.pov";
    const fs::path script = folder / "script.ls";
    writeBytes(scene, row.scene);
    writeBytes(script, previousScript);

    marlwick engine = converter(row.ext, row.sphereSides);
    switch (row.in) {
    case In::scene: engine.infile = pathText(scene); break;
    // Appending an empty element gives the folder path with a trailing separator, naming the
    // folder itself.
    case In::folder: engine.infile = pathText(folder / ""); break;
    case In::missing: engine.infile = pathText(folder / "missing.pov"); break;
    case In::unreadable:
        // The file exists but can't be opened; read permission is given back after the run so the
        // test can compare its bytes.
        fs::permissions(scene, fs::perms::none);
        engine.infile = pathText(scene);
        break;
    // Built from the scene path, so only the surrogate makes the name unusable; per
    // UnicodeString::toPath such text names no file-system path.
    case In::surrogate: engine.infile = pathText(scene) + UnicodeString(u"\xD800.pov"); break;
    // The s suffix makes a std::u16string, which keeps the NUL and the text after it; a plain
    // char16_t pointer would end at the NUL.
    case In::nul: engine.infile = pathText(scene) + UnicodeString(u"\0.pov"s); break;
    case In::none: break;
    }
    // outPath is what gets inspected afterwards; for the file, readOnly, surrogate, nul and none
    // rows it stays script.ls, so those rows check that file.
    fs::path outPath = script;
    switch (row.out) {
    case Out::file: break;
    case Out::folder:
        outPath = folder / "out";
        fs::create_directory(outPath);
        // A file inside the folder lets the test confirm afterwards that the run neither removed
        // nor emptied the folder.
        writeBytes(outPath / "kept", "kept");
        break;
    // The folder is never created; the run must not create it either, as checked after Process.
    case Out::missingFolder: outPath = folder / "missing" / "script.ls"; break;
    case Out::readOnly: fs::permissions(script, fs::perms::owner_read); break;
    case Out::deviceFull: outPath = "/dev/full"; break;
    case Out::surrogate: break;
    case Out::nul: break;
    case Out::none: break;
    }
    // The output path is set in a second switch because the surrogate and nul rows build their
    // text rather than a path; none leaves outfile empty.
    switch (row.out) {
    // An unpaired low surrogate, so outPath stays script.ls and must still hold previousScript.
    case Out::surrogate: engine.outfile = pathText(folder / "script") + UnicodeString(u"\xDC00.ls"); break;
    case Out::nul: engine.outfile = pathText(script) + UnicodeString(u"\0.ls"s); break;
    case Out::none: break;
    default: engine.outfile = pathText(outPath); break;
    }

    EXPECT_EQ(engine.Process(), row.result);

    if (row.in == In::unreadable)
        fs::permissions(scene, fs::perms::owner_read);
    // No row may change the scene file, whatever the result.
    EXPECT_EQ(readBytes(scene), row.scene) << "the scene file changed";
    if (row.out == Out::folder) {
        EXPECT_TRUE(fs::is_directory(outPath));
        EXPECT_EQ(readBytes(outPath / "kept"), "kept");
    }
    if (row.out == Out::missingFolder) {
        EXPECT_FALSE(fs::exists(folder / "missing"));
    }
    // Only scene.pov and script.ls may exist, so the count of 2 shows that nothing was created
    // under another spelling of the unusable name.
    if (row.out == Out::surrogate || row.out == Out::nul || row.out == Out::none) { // nothing opened in its place
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), fs::directory_iterator()), 2);
    }

    // /dev/full reads as endless zeros, a folder as nothing.
    const bool plainFile = row.script != Script::unchecked && row.script != Script::absent;
    const std::string written = plainFile ? readBytes(outPath) : std::string();
    switch (row.script) {
    case Script::complete: {
        EXPECT_EQ(written.substr(0, header.size()), header);
        const std::string tail = row.ext == vmapall ? "}\r\n" : ending;
        // std::min keeps the start offset from wrapping below zero: an empty script gives
        // substr(0), an empty string that fails the comparison instead of throwing.
        EXPECT_EQ(written.substr(written.size() - std::min(written.size(), tail.size())), tail);
        break;
    }
    case Script::empty:
        EXPECT_TRUE(fs::is_regular_file(outPath));
        EXPECT_EQ(written, "");
        break;
    case Script::untouched: EXPECT_EQ(written, previousScript); break;
    case Script::absent: EXPECT_FALSE(fs::exists(outPath)); break;
    case Script::unchecked: break;
    }
    if (!row.holds.empty()) {
        // crlf turns each "\n" of holds into CR LF, the script's line end.
        EXPECT_NE(written.find(crlf(row.holds)), std::string::npos) << "missing: " << row.holds;
    }
    // The reference scene is converted with the same extents and sphere count, and the two scripts
    // must match byte for byte; its files are created only after the directory count check above.
    if (row.sameAs) {
        const fs::path otherScene = folder / "same.pov";
        const fs::path otherScript = folder / "same.ls";
        writeBytes(otherScene, *row.sameAs);
        marlwick reference = converter(row.ext, row.sphereSides);
        reference.infile = pathText(otherScene);
        reference.outfile = pathText(otherScript);
        ASSERT_EQ(reference.Process(), jobok);
        EXPECT_EQ(written, readBytes(otherScript));
    }
}

// One primitive of each kind as an exporter writes it, keyword line first.
struct Primitive {
    // Used in row names and to choose the command the script must contain.
    const char* name;
    // One entry per scene line, keyword line first; no entry closes the enclosing union.
    std::vector<std::string> lines;
};

const Primitive primitives[] = {
    {"sphere",
     {"sphere {", "<0,0,0>, 0.5", "translate <1,2,3>", "pigment { rgb <1,0,0> }", "finish { phong 0.5 }", "}"}},
    {"cylinder", {"cylinder {", "<1,0,0>, <2,1,1>, 0.25", "pigment { rgb <0,0.5,1> }", "finish { phong 0.5 }", "}"}},
    {"cone", {"cone {", "<1,1,0>, 0.5 <3,3,-1>, 0.2", "pigment { rgbt <0,1,0,0.5> }", "finish { phong 0.5 }", "}"}},
    {"smooth",
     {"smooth_triangle {", "<1,0,0>, <0,0,1>,", "<2,0,0>, <0,0,1>,", "<1,1,0>, <0,0,1>", "pigment { rgb <0,1,0> }",
      "finish { ambient 0.1 }", "}"}},
    {"coloured",
     {"colored_smooth_triangle", "<0,0,0>, <0,0,1>, rgbt <0.5,0,0,0>,", "<1,0,0>, <0,0,1>, rgbt <1,0,0,0>,",
      "<0,1,0>, <0,0,1>, rgbt <1,0.002,0,0>", "}"}},
};

// The first script text a converted primitive produces: spheres makeball, cylinders makedisc,
// cones makecone, and both triangle kinds addpolygon.
const char* command(const Primitive& primitive)
{
    const std::string_view name = primitive.name;
    if (name == "sphere")
        return "makeball(";
    if (name == "cylinder")
        return "makedisc(";
    if (name == "cone")
        return "makecone(";
    return "addpolygon(";
}

// A scene that ends after every line of every primitive: after its line end,
// right at the end of the line, and in the middle of the line. The primitive
// is still converted, whatever it lacks.
std::vector<Row> truncatedScenes()
{
    std::vector<Row> rows;
    const std::pair<extents, const char*> modes[] = {{vmapnone, "none"}, {vmapminimal, "minimal"}, {vmapall, "all"}};
    for (const Primitive& primitive : primitives) {
        // kept runs from the keyword line alone up to the whole primitive; even the whole
        // primitive leaves the union open.
        for (std::size_t kept = 1; kept <= primitive.lines.size(); ++kept) {
            std::string scene = "union {\n";
            for (std::size_t i = 0; i < kept; ++i)
                scene += primitive.lines[i] + "\n";
            const std::string& last = primitive.lines[kept - 1];
            // For the sphere with kept 1 the scene is "union {\nsphere {\n", 17 characters;
            // AtLineEnd drops the "\n", and MidLine also drops 8/2 = 4 characters of "sphere {",
            // leaving "union {\nsphe".
            const std::pair<std::string, const char*> cuts[] = {
                {scene, "AfterLineEnd"},
                {scene.substr(0, scene.size() - 1), "AtLineEnd"},
                {scene.substr(0, scene.size() - 1 - last.size() / 2), "MidLine"},
            };
            for (const auto& [text, cut] : cuts) {
                const bool midLine = std::string_view(cut) == "MidLine";
                // A one-character line such as "}" has nothing to halve (1/2 = 0), so its MidLine
                // cut would equal AtLineEnd.
                if (midLine && last.size() < 2)
                    continue;
                // Each cut runs under all three extents: 28 lines times 3 cuts, minus the five "}"
                // MidLine cuts, times 3 gives 237 rows.
                for (const auto& [ext, mode] : modes) {
                    Row row;
                    row.name = std::string("EndsIn_") + primitive.name + "_line" + std::to_string(kept) + "_" + cut +
                               "_" + mode;
                    row.scene = text;
                    row.ext = ext;
                    // A keyword line cut short starts nothing.
                    row.holds = kept == 1 && midLine ? "" : command(primitive);
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    // Reserved once, since rows repeat text thousands of times.
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// A sphere whose radius is the undeclared name R, followed by a "}" that closes an enclosing
// union; most rows prepend "union {\n".
const std::string sphere = "sphere {\n<0,0,0>, R\ntranslate <1,2,3>\npigment { rgb <1,0,0> }\n}\n}\n";

// Declaration lines of every length from 0 to 299, with CR LF or LF line
// ends, so that line ends, CRs and cut-off lines fall on every offset of
// whatever blocks the scene is read in. All are copied to the script.
std::string declarationsOfEveryLength(std::string_view lineEnd, bool cutLong)
{
    std::string scene;
    for (int round = 0; round < 3; ++round)
        for (std::size_t length = 0; length < 300; ++length) {
            // The letter changes with the length, so neighbouring lines differ and a line end lost
            // or joined shows in the script.
            std::string line = "#declare D = " + std::string(length, static_cast<char>('a' + length % 26));
            if (cutLong)
                line = line.substr(0, 255);
            scene += line;
            scene += lineEnd;
        }
    return scene;
}

std::vector<Row> catalogue()
{
    // 1 << 20 = 1,048,576 characters, far beyond the 255 kept of a line.
    const std::string longText(1 << 20, 'x');
    // 13 characters of prefix plus 242 x's give exactly the 255 characters expected to be kept.
    const std::string first255 = "#declare A = " + longText.substr(0, 255 - 13);
    // Keyword lines with no data: each primitive ends at once as the next keyword begins.
    const std::string everyKeyword = "sphere {\ncylinder {\ncone {\nsmooth_triangle {\ncolored_smooth_triangle\n";

    // sameAs "" demands the script of an empty scene; rows ending at 0x1A expect the scene read up
    // to that byte; the NulBytes row expects each NUL and the rest of its line dropped; the
    // data-line row keeps 255 minus the 9 characters of "<0,0,0>, "; the number rows expect
    // out-of-range values written as +INF or -INF.
    std::vector<Row> rows = {
        {.name = "EmptyFile", .scene = "", .holds = "main {\nmergepoints();\n}\n"},
        {.name = "OnlyCarriageReturns", .scene = std::string(10000, '\r'), .sameAs = ""},
        {.name = "EndOfTextFirst", .scene = "\x1A#declare A = 1;\nunion {\n" + sphere, .sameAs = ""},
        {.name = "EndOfTextInTheMiddle",
         .scene = "#declare A = 1;\n#declare B\x1A = 2;\nunion {\n" + sphere,
         .sameAs = "#declare A = 1;\n#declare B"},
        {.name = "EndOfTextInAPrimitive",
         .scene = "union {\nsphere {\n<0,0,0>, R\ntrans\x1Alate <1,2,3>\npigment { rgb <1,0,0> }\n}\n",
         .sameAs = "union {\nsphere {\n<0,0,0>, R\ntrans"},
        {.name = "NulBytes",
         .scene = "#declare A = 1;\0 gone\nunion {\nsphere {\n<0,0,0>, R\0Q\ntranslate <1,2,3>\n"
                  "pigment { rgb <1,0,\0> }\n}\n}\n"s,
         .sameAs = "#declare A = 1;\nunion {\nsphere {\n<0,0,0>, R\ntranslate <1,2,3>\npigment { rgb <1,0,\n}\n}\n"},
        {.name = "InvalidUtf8",
         .scene = "#declare S = \"\xFF\xFE\xC3\";\nunion {\nsphere {\n<0,0,0>, \xE2\x82\xC0\n"
                  "translate <1,2,3>\npigment { rgb <1,0,0> }\n}\n}\n",
         .holds = "S = \"\xFF\xFE\xC3\";\n"},
        {.name = "OneMegabyteDeclarationLine",
         .scene = "#declare A = " + longText + "\n#declare B = 2;\nunion {\n" + sphere,
         .sameAs = first255 + "\n#declare B = 2;\nunion {\n" + sphere},
        {.name = "OneMegabyteDataLine",
         .scene = "union {\nsphere {\n<0,0,0>, " + longText + "\ntranslate <1,2,3>\npigment { rgb <1,0,0> }\n}\n",
         .sameAs = "union {\nsphere {\n<0,0,0>, " + longText.substr(0, 255 - 9) +
                   "\ntranslate <1,2,3>\npigment { rgb <1,0,0> }\n}\n"},
        {.name = "OneMegabyteLastLineWithoutEnd", .scene = "union {\n" + longText, .sameAs = "union {\n"},
        {.name = "ThousandsOfKeywordLines", .scene = "union {\n" + repeated(everyKeyword, 4000)},
        {.name = "ThousandsOfKeywordLinesMapped", .scene = "union {\n" + repeated(everyKeyword, 4000), .ext = vmapall},
        {.name = "LinesOfEveryLengthWithCrLf",
         .scene = declarationsOfEveryLength("\r\n", false),
         .sameAs = declarationsOfEveryLength("\n", true)},
        {.name = "ThousandsOfUnionLines", .scene = repeated("union {\n", 20000), .sameAs = "union {\n"},
        {.name = "NumbersBeyondSinglePrecision",
         .scene = "union {\nsphere {\n<1e39,0,0>, R\ntranslate <1e39,-1e39,1e400>\n"
                  "pigment { rgb <1e39,-1e39,3.5e38> }\n}\n"
                  "cylinder {\n<1e39,0,0>, <-1e39,1e-50,1e-400>, R\npigment { rgbt <1,1,1,1e39> }\n}\n"
                  "cone {\n<3.4e38,3.4e38,3.4e38>, R <-3.4e38,-3.4e38,-3.4e38>, 0\n"
                  "pigment { rgb <0.5,0.5,0.5> }\n}\n"
                  "colored_smooth_triangle\n<1e39,0,0>, <0,0,1>, rgbt <1e39,0,0,0>,\n"
                  "<0,1e999999999999999999999,0>, <0,0,1>, rgbt <0,-1e39,0,0>,\n"
                  "<0,0," +
                  std::string(300, '9').substr(0, 200) + ">, <0,0,1>, rgbt <0,0,1e-60,0>\n}\n}\n",
         .holds = "makeball(R,6,4,<-INF,-INF,+INF>);\n"},
        {.name = "NumbersBeyondSinglePrecisionMapped",
         .scene = "union {\nsmooth_triangle {\n<1e39,0,0>, <0,0,1>,\n<0,-1e39,0>, <0,0,1>,\n<0,0,1e-50>, <0,0,1>\n"
                  "pigment { rgb <1e39,-1e39,0> }\n}\n}\n",
         .ext = vmapall,
         .holds = "values[1]=+INF;\nvalues[2]=-INF;\n"},

        {.name = "OutputIsAFolder",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::unchecked,
         .out = Out::folder},
        {.name = "OutputInAMissingFolder",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::absent,
         .out = Out::missingFolder},
        {.name = "OutputIsReadOnly",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::untouched,
         .out = Out::readOnly},
        {.name = "OutputToAFullDevice",
         .scene = "union {\n" + repeated(sphere, 100),
         .result = cantwrite,
         .script = Script::unchecked,
         .out = Out::deviceFull},
        {.name = "OutputToAFullDeviceHeaderOnly",
         .scene = "",
         .result = cantwrite,
         .script = Script::unchecked,
         .out = Out::deviceFull},
        {.name = "OutputPathWithUnpairedSurrogate",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::untouched,
         .out = Out::surrogate},
        {.name = "OutputPathWithNul",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::untouched,
         .out = Out::nul},
        {.name = "OutputPathEmpty",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::untouched,
         .out = Out::none},
        {.name = "BothPathsEmpty",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::untouched,
         .in = In::none,
         .out = Out::none},
        {.name = "InputIsAFolder", .scene = sphere, .result = cantread, .script = Script::empty, .in = In::folder},
        {.name = "InputMissing", .scene = sphere, .result = cantread, .script = Script::empty, .in = In::missing},
        {.name = "InputUnreadable", .scene = sphere, .result = cantread, .script = Script::empty, .in = In::unreadable},
        {.name = "InputPathWithUnpairedSurrogate",
         .scene = sphere,
         .result = cantread,
         .script = Script::empty,
         .in = In::surrogate},
        {.name = "InputPathWithNul", .scene = sphere, .result = cantread, .script = Script::empty, .in = In::nul},
        {.name = "MissingInputAndMissingOutputFolder",
         .scene = sphere,
         .result = cantwrite,
         .script = Script::absent,
         .in = In::missing,
         .out = Out::missingFolder},
        {.name = "FailedCheckTouchesNoFile",
         .scene = sphere,
         .result = badparams,
         .script = Script::untouched,
         .in = In::missing,
         .sphereSides = 2},
    };
    // The truncated-primitive rows are appended after the hand-written ones.
    for (Row& row : truncatedScenes())
        rows.push_back(std::move(row));
    return rows;
}

// Test names come from Row::name, so each name must be unique and a valid test name; PrintTo shows
// only that name.
INSTANTIATE_TEST_SUITE_P(Catalogue, BadInput, testing::ValuesIn(catalogue()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
