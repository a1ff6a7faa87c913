// Memory running out in the middle of a run: the exception leaves Process,
// the files are closed, the converter still owns (and later frees) every
// surface text, and the next run on the same object is whole again. The
// sanitizer build turns any leak into a failure.
#include "failing_allocation.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Counts down allocations while armed; the one reaching zero throws.
std::atomic<long> allocationsLeft{-1};

bool countedDown()
{
    return allocationsLeft.fetch_sub(1) == 0;
}

struct Armed {
    explicit Armed(long allocations)
    {
        allocationsLeft = allocations;
        failAllocationWhen(countedDown);
    }
    ~Armed() { failAllocationWhen(nullptr); }
};

constexpr std::string_view scene = "#declare R = 1;\n"
                                   "union {\n"
                                   "sphere {\n<0,0,0>, R\ntranslate <1,2,3>\npigment { rgb <1,0,0> }\n}\n}\n"
                                   "cylinder {\n<1,0,0>, <2,1,1>, 0.25\npigment { rgb <0,0.5,1> }\n}\n}\n"
                                   "colored_smooth_triangle\n"
                                   "<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,\n"
                                   "<1,0,0>, <0,0,1>, rgbt <0,0,1,0>,\n"
                                   "<0,1,0>, <0,0,1>, rgbt <1,0,0,0>\n"
                                   "}\n"
                                   "smooth_triangle {\n<1,0,0>,\n<2,0,0>,\n<1,1,0>,\n"
                                   "pigment { rgb <0,1,0> }\n}\n}\n";

TEST(AllocationFailure, EveryFailurePointLeavesAConverterThatRunsAgain)
{
    TempFolder folder;
    writeBytes(folder / "scene.pov", scene);
    const Conversion expected = convertText(scene, {vmapminimal, combined, setfinish});
    ASSERT_EQ(expected.result, jobok);

    bool ranThrough = false;
    for (long failAt = 0; !ranThrough; ++failAt) {
        SCOPED_TRACE("allocation " + std::to_string(failAt));
        ASSERT_LT(failAt, 100000) << "the run never completed";
        marlwick converter = makeConverter({vmapminimal, combined, setfinish});
        converter.infile = pathText(folder / "scene.pov");
        converter.outfile = pathText(folder / "script.ls");
        try {
            Armed armed(failAt);
            ranThrough = converter.Process() == jobok;
        } catch (const std::bad_alloc&) {
            // What reached the disk, if the file was created at all, is a
            // prefix of the script: header and declarations come first, the
            // surfaces only at the end.
            const bool created = std::filesystem::exists(folder / "script.ls");
            const std::string partial = created ? readBytes(folder / "script.ls") : "";
            EXPECT_EQ(expected.script.compare(0, partial.size(), partial), 0);
            ASSERT_EQ(converter.Process(), jobok);
            EXPECT_EQ(readBytes(folder / "script.ls"), expected.script);
        }
    }
}

} // namespace
