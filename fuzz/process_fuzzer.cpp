// Feeds arbitrary bytes to marlwick::Process: the first twelve bytes choose
// the twelve options, the rest is the scene. Each input is converted twice by
// the same object, and the two runs must agree byte for byte.

#include "marlwick.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t optionBytes = 12;

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

// Mostly the enumerators, sometimes a value outside them: the constructor
// stores whatever it is given.
std::int32_t modeValue(std::uint8_t byte)
{
    constexpr std::int32_t outside[] = {-1, 3, 4, 7, 255, -256, lowest, highest};
    return byte < 0xC0 ? byte % 3 : outside[byte % 8];
}

// Small counts around their minimums, sometimes an extreme.
std::int32_t countValue(std::uint8_t byte)
{
    constexpr std::int32_t extreme[] = {-1, -2, -100, 0, 1000, 65536, lowest, highest};
    return byte < 0xF0 ? byte % 40 : extreme[byte % 8];
}

// Fractions from 0 to 2.23, sometimes a special value.
float finishValue(std::uint8_t byte)
{
    using limits = std::numeric_limits<float>;
    constexpr float inf = limits::infinity();
    constexpr float nan = limits::quiet_NaN();
    constexpr float special[] = {0.0f,
                                 -0.0f,
                                 nan,
                                 -nan,
                                 inf,
                                 -inf,
                                 -0.01f,
                                 -1.0f,
                                 limits::denorm_min(),
                                 -limits::denorm_min(),
                                 limits::max(),
                                 limits::lowest(),
                                 1e-7f,
                                 123456.7f,
                                 0.999999f,
                                 1.0f};
    return byte < 0xE0 ? static_cast<float>(byte) / 100.0f : special[byte % 16];
}

// One scratch folder per process, so that parallel fuzzing jobs don't meet.
class Scratch {
  public:
    Scratch()
    {
        std::error_code error;
        fs::path base = fs::exists("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir_ = base / ("quorvane-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    ~Scratch()
    {
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    fs::path scene() const { return dir_ / "scene.pov"; }
    fs::path script() const { return dir_ / "script.ls"; }

  private:
    fs::path dir_;
};

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void fail(const char* what)
{
    std::fprintf(stderr, "process_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    if (size < optionBytes)
        return -1; // not kept in the corpus

    {
        std::ofstream scene(scratch.scene(), std::ios::binary | std::ios::trunc);
        scene.write(reinterpret_cast<const char*>(data + optionBytes),
                    static_cast<std::streamsize>(size - optionBytes));
    }
    std::error_code error;
    fs::remove(scratch.script(), error);

    const std::uint8_t* o = data;
    marlwick engine(static_cast<extents>(modeValue(o[0])), static_cast<surfmode>(modeValue(o[1])),
                    static_cast<finishmode>(modeValue(o[2])), countValue(o[3]), countValue(o[4]), countValue(o[5]),
                    countValue(o[6]), finishValue(o[7]), finishValue(o[8]), finishValue(o[9]), finishValue(o[10]),
                    finishValue(o[11]));
    engine.infile = UnicodeString(scratch.scene().string());
    engine.outfile = UnicodeString(scratch.script().string());

    const int first = engine.Process();
    if (first < jobok || first > badparams)
        fail("result code out of range");
    if (first == badparams) {
        // A failed check touches no file.
        if (fs::exists(scratch.script(), error))
            fail("badparams created the script file");
        if (engine.Process() != badparams)
            fail("second run disagrees");
        return 0;
    }
    if (first != jobok)
        fail("a readable scene and a writable script gave a failure");

    const std::string script = readAll(scratch.script());
    constexpr std::string_view header = "@script modeler\r\n@version 2.6.1\r\n\r\n";
    if (script.compare(0, header.size(), header) != 0)
        fail("script lacks its header");
    if (script.size() < 3 || script.compare(script.size() - 3, 3, "}\r\n") != 0)
        fail("script lacks its closing brace");
    for (std::size_t i = script.find('\n'); i != std::string::npos; i = script.find('\n', i + 1))
        if (i == 0 || script[i - 1] != '\r')
            fail("a line end without CR");

    // The second run starts from the reset, so it writes the same script.
    if (engine.Process() != jobok)
        fail("second run failed");
    if (readAll(scratch.script()) != script)
        fail("second run wrote a different script");
    return 0;
}
