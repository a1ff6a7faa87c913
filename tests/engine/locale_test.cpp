// A user whose desktop uses a comma as decimal point gets the same script:
// every golden case again, with the C and C++ locales set to German.
#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>

namespace {

const std::filesystem::path dataDir = QV_TEST_DATA_DIR;

class GermanLocale : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing: scripts/bootstrap generates it";
        try {
            previous_ = std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
    }
    void TearDown() override
    {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

  private:
    std::locale previous_;
};

TEST_F(GermanLocale, EveryGoldenScriptIsUnchanged)
{
    // The locale must really be in effect, or the test proves nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Modes modes[] = {
        {vmapnone, separate, setfinish}, {vmapall, combined, setfinish}, {vmapminimal, separate, nofinish}};
    bool sawDecimalPoint = false;
    for (const char* name : {"every-primitive", "sphere-cylinder-cone", "colour-map-points", "pigments"}) {
        for (const Modes& m : modes) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(m.ext) + std::to_string(m.smode));
            const std::string scene = readBytes(dataDir / name / "scene.pov");
            std::setlocale(LC_ALL, "C");
            std::locale::global(std::locale::classic());
            const Conversion inC = convertText(scene, m);
            std::setlocale(LC_ALL, "de_DE.UTF-8");
            std::locale::global(std::locale("de_DE.UTF-8"));
            const Conversion inGerman = convertText(scene, m);
            EXPECT_EQ(inGerman.script, inC.script);
            sawDecimalPoint = sawDecimalPoint || inGerman.script.find("0.5") != std::string::npos;
        }
    }
    EXPECT_TRUE(sawDecimalPoint);
}

} // namespace
