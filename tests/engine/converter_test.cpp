// The converter object: its option checks, their order, and what a run
// leaves behind for the next one.
#include "test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// NaN and +inf probe option checks that compare against zero: the rows expect NaN, +inf and -0 to
// pass.
const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

// counts holds sphere sides, sphere segments, cylinder sides and cylinder segments; the defaults
// 3, 2, 3, 1 are the lowest values the rows expect to pass.
struct Options {
    std::int32_t counts[4] = {3, 2, 3, 1};
    float finish[5] = {0, 0, 0, 0, 0}; // luminosity, diffuse, specularity, glossiness, reflection
};

// sceneGiven and scriptGiven decide whether infile and outfile are set; an unset one stays empty.
struct CheckRow {
    const char* name;
    Options options;
    bool sceneGiven;
    bool scriptGiven;
    int result;
};

// Counts to test, with an all-zero finish that passes.
Options counts(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    return {{a, b, c, d}, {}};
}
// Finish values to test, with the lowest passing counts.
Options finish(float l, float d, float s, float g, float r)
{
    return {{3, 2, 3, 1}, {l, d, s, g, r}};
}

// The order shows in the rows: sphere sides 2 with both paths empty gives badparams, so options
// come first; both paths empty gives cantwrite, so the script path is checked before the scene
// path.
TEST(Converter, ChecksOptionsThenScriptThenScene)
{
    const CheckRow rows[] = {
        {"the minimum counts and zero finish pass", {}, true, true, jobok},
        {"sphere sides 2, before the empty paths", counts(2, 2, 3, 1), false, false, badparams},
        {"sphere segments 1", counts(3, 1, 3, 1), true, true, badparams},
        {"cylinder sides 2", counts(3, 2, 2, 1), true, true, badparams},
        {"cylinder segments 0", counts(3, 2, 3, 0), true, true, badparams},
        {"a negative count", counts(3, 2, 3, -5), true, true, badparams},
        {"the lowest int", counts(std::numeric_limits<std::int32_t>::min(), 2, 3, 1), true, true, badparams},
        {"1000 passes", counts(1000, 1000, 1000, 1000), true, true, jobok},
        {"luminosity -0.01", finish(-0.01f, 0, 0, 0, 0), true, true, badparams},
        {"luminosity -0 passes", finish(-0.0f, 0, 0, 0, 0), true, true, jobok},
        {"luminosity NaN passes", finish(nan, 0, 0, 0, 0), true, true, jobok},
        {"diffuse -inf", finish(0, -inf, 0, 0, 0), true, true, badparams},
        {"specularity +inf passes", finish(0, 0, inf, 0, 0), true, true, jobok},
        {"glossiness negative", finish(0, 0, 0, -1, 0), true, true, badparams},
        {"reflection negative", finish(0, 0, 0, 0, -1), true, true, badparams},
        {"both paths empty: script first", {}, false, false, cantwrite},
        {"scene path empty", {}, false, true, cantread},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        writeBytes(folder / "scene.pov", "union {\n}\n");
        const Options& o = row.options;
        // setfinish so the finish values are the ones in use.
        marlwick converter(vmapnone, separate, setfinish, o.counts[0], o.counts[1], o.counts[2], o.counts[3],
                           o.finish[0], o.finish[1], o.finish[2], o.finish[3], o.finish[4]);
        if (row.sceneGiven)
            converter.infile = pathText(folder / "scene.pov");
        if (row.scriptGiven)
            converter.outfile = pathText(folder / "script.ls");
        EXPECT_EQ(converter.Process(), row.result);
        // A failed check touches no file.
        EXPECT_EQ(std::filesystem::exists(folder / "script.ls"), row.result == jobok);
    }
}

TEST(Converter, DefaultConstructionHasDefinedOptions)
{
    // nsurf 0 with cursurf -1: no surfaces and no current one before any run.
    const marlwick converter;
    EXPECT_EQ(converter.ext, vmapall);
    EXPECT_EQ(converter.smode, separate);
    EXPECT_EQ(converter.fmode, nofinish);
    EXPECT_EQ(converter.sphsides, 6);
    EXPECT_EQ(converter.sphsegs, 4);
    EXPECT_EQ(converter.cylsides, 4);
    EXPECT_EQ(converter.cylsegs, 1);
    for (const float finish : {converter.lumi, converter.diff, converter.spec, converter.glos, converter.refl})
        EXPECT_EQ(finish, 0.0f);
    EXPECT_TRUE(converter.infile.IsEmpty());
    EXPECT_TRUE(converter.outfile.IsEmpty());
    EXPECT_EQ(converter.nsurf, 0);
    EXPECT_EQ(converter.cursurf, -1);
}

// Spheres on two surfaces, one coloured triangle mapped. The first sphere's
// data lines supply nothing, so a run that kept the last sphere's values
// from the run before would write it differently.
constexpr std::string_view mixedScene = "union {\n"
                                        "sphere {\n <0,0,0>, 1\n translate <1,2,3>\npigment { rgb <1,0,0> }\n}\n}\n"
                                        "sphere {\n<0,0,0>, 1\ntranslate <1,2,3>\npigment { rgb <1,0,0> }\n}\n}\n"
                                        "sphere {\n<0,0,0>, 2\ntranslate <4,5,6>\npigment { rgb <0,1,0> }\n}\n}\n"
                                        "colored_smooth_triangle\n"
                                        "<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,\n"
                                        "<1,0,0>, <0,0,1>, rgbt <0,0,1,0>,\n"
                                        "<0,1,0>, <0,0,1>, rgbt <1,0,0,0>\n"
                                        "}\n";

// Each test gets a fresh folder and a converter with minimal vertex maps, separate surfaces and no
// finish.
class ConverterRuns : public ::testing::Test {
  protected:
    void SetUp() override
    {
        writeBytes(folder / "scene.pov", mixedScene);
        converter.infile = pathText(folder / "scene.pov");
        converter.outfile = pathText(folder / "script.ls");
    }

    TempFolder folder;
    marlwick converter = makeConverter({vmapminimal, separate, nofinish});
};

TEST_F(ConverterRuns, TwoRunsWriteTheSameScript)
{
    ASSERT_EQ(converter.Process(), jobok);
    const std::string first = readBytes(folder / "script.ls");
    // Two surfaces: the spheres in red and in green.
    EXPECT_EQ(converter.nsurf, 2);
    // Three mapped vertices, those of the coloured triangle.
    EXPECT_EQ(converter.mapverts.size(), 3u);
    for (const auto& stream : converter.surfstreams)
        EXPECT_EQ(stream, nullptr); // written out and freed

    // The second run must reset its state first: sizes stay at 2 and 3 rather than doubling, and
    // the script matches the first byte for byte.
    ASSERT_EQ(converter.Process(), jobok);
    EXPECT_EQ(readBytes(folder / "script.ls"), first);
    EXPECT_EQ(converter.nsurf, 2);
    EXPECT_EQ(converter.surfkeys.size(), 2u);
    EXPECT_EQ(converter.mapverts.size(), 3u);
    EXPECT_EQ(converter.mapv1.size(), 1u);
}

TEST_F(ConverterRuns, AFailedCheckKeepsTheLastRunsState)
{
    ASSERT_EQ(converter.Process(), jobok);
    converter.infile = UnicodeString();
    // The empty scene path fails a check, and the first run's surfaces and maps remain, so the
    // checks come before the reset.
    EXPECT_EQ(converter.Process(), cantread);
    EXPECT_EQ(converter.nsurf, 2);
    EXPECT_EQ(converter.surfkeys.size(), 2u);
    EXPECT_EQ(converter.mapverts.size(), 3u);
    EXPECT_EQ(converter.mapv3.size(), 1u);
}

TEST_F(ConverterRuns, AFailedOpeningComesAfterTheReset)
{
    ASSERT_EQ(converter.Process(), jobok);
    converter.outfile = pathText(folder / "missing" / "script.ls");
    // The missing folder fails when the script is opened, which comes after the reset, so every
    // list is empty and cursurf is back to -1.
    EXPECT_EQ(converter.Process(), cantwrite);
    EXPECT_EQ(converter.nsurf, 0);
    EXPECT_EQ(converter.cursurf, -1);
    EXPECT_TRUE(converter.surfkeys.empty());
    EXPECT_TRUE(converter.editopen.empty());
    EXPECT_TRUE(converter.mapverts.empty());
    EXPECT_TRUE(converter.mapv2.empty());
}

} // namespace
