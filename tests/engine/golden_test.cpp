// Whole scenes against whole scripts. Each folder of tests/data holds a
// scene.pov and one expected script per option set, named
// <extents>.<surfmode>.<finishmode>.ls; counts and finish values are the
// window's defaults. Set QV_REGENERATE_GOLDEN=1 to rewrite the expected
// scripts from the engine, then review the diff before committing it.
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Supplied by the build as QV_TEST_DATA_DIR.
const std::filesystem::path dataDir = QV_TEST_DATA_DIR;

struct GoldenCase {
    // For example "<folder>/vmapnone.combined.setfinish", naming the fixture and the option set in
    // failures.
    std::string name; // <folder>/<options>
    std::filesystem::path scene;
    std::filesystem::path expected;
    Modes modes;
};

template <class T>
T lookup(const std::map<std::string, T>& names, const std::string& name, const std::filesystem::path& file)
{
    const auto found = names.find(name);
    if (found == names.end())
        throw std::runtime_error("unknown option '" + name + "' in " + file.string());
    return found->second;
}

// The stem is split on dots: "vmapall.separate.nofinish.ls" gives vmapall, separate and nofinish;
// a missing or unknown part reaches lookup, which throws naming the file.
Modes modesFromName(const std::filesystem::path& file)
{
    static const std::map<std::string, extents> extentNames = {
        {"vmapall", vmapall}, {"vmapminimal", vmapminimal}, {"vmapnone", vmapnone}};
    static const std::map<std::string, surfmode> surfNames = {{"combined", combined}, {"separate", separate}};
    static const std::map<std::string, finishmode> finishNames = {{"nofinish", nofinish}, {"setfinish", setfinish}};
    std::istringstream parts(file.stem().string());
    std::string ext, smode, fmode;
    std::getline(parts, ext, '.');
    std::getline(parts, smode, '.');
    std::getline(parts, fmode, '.');
    return {lookup(extentNames, ext, file), lookup(surfNames, smode, file), lookup(finishNames, fmode, file)};
}

std::vector<GoldenCase> goldenCases()
{
    std::vector<GoldenCase> cases;
    for (const auto& folder : std::filesystem::directory_iterator(dataDir)) {
        if (!folder.is_directory())
            continue;
        // scene.pov and any other file not ending in .ls are skipped, so each case is one expected
        // script.
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.path().extension() != ".ls")
                continue;
            cases.push_back({folder.path().filename().string() + "/" + file.path().stem().string(),
                             folder.path() / "scene.pov", file.path(), modesFromName(file.path())});
        }
    }
    // Sorted by name, because directory iteration order is unspecified and the cases should run in
    // a fixed order.
    std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return cases;
}

TEST(Golden, EveryFixtureConvertsToItsExpectedScript)
{
    // Only the variable's presence counts, so any value, even 0, rewrites the expected scripts.
    const bool regenerate = std::getenv("QV_REGENERATE_GOLDEN") != nullptr;
    const std::vector<GoldenCase> cases = goldenCases();
    ASSERT_FALSE(cases.empty()) << "no golden cases under " << dataDir;
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Conversion got = convertText(readBytes(c.scene), c.modes);
        // Even while regenerating, each conversion must succeed, so a failing scene is reported
        // rather than silently stored.
        EXPECT_EQ(got.result, jobok);
        if (regenerate)
            writeBytes(c.expected, got.script);
        else
            EXPECT_EQ(got.script, readBytes(c.expected));
    }
}

} // namespace
