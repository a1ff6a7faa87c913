// Throughput of the conversion on large generated scenes, against the I/O
// floor of the same run: reading the scene and writing as many bytes as the
// script has. Each measurement runs in a child process of its own, so that
// its peak resident memory is its own.
//
// Two kinds of scene: "mesh", meshes whose neighbouring triangles share
// corners, and "soup", a vertex-painted triangle soup whose corners are
// almost all distinct points of the colour map.
//
//   quorvane_bench [--runs N] [--dir FOLDER] [--kind mesh|soup] [SIZE_MB ...]
//   (default: both kinds at 10, 100 and 400 MB)

#include "marlwick.h"
#include "scene_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double megabyte = 1e6;

struct Measured {
    double seconds;
    double peakMegabytes;
    double userSeconds = 0; // of the fastest run
    double systemSeconds = 0;
};

// Runs `work` in a child; its time as the child measured it and its peak
// resident memory as the kernel counted it.
template <typename Work> Measured inChild(Work work)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const auto start = Clock::now();
        const bool ok = work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const ssize_t sent = ::write(channel[1], &seconds, sizeof seconds);
        ::_exit(ok && sent == sizeof seconds ? 0 : 1);
    }
    ::close(channel[1]);
    double seconds = 0;
    const ssize_t got = ::read(channel[0], &seconds, sizeof seconds);
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (got != sizeof seconds || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a measurement failed\n");
        std::exit(1);
    }
    const auto toSeconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds, static_cast<double>(usage.ru_maxrss) * 1024 / megabyte, toSeconds(usage.ru_utime),
            toSeconds(usage.ru_stime)};
}

// Each run writes a new file, with nothing of earlier runs left to write
// back: replacing the last run's output, or the write-back of a gigabyte
// behind it, would add up to seconds of the kernel's work to a time that is
// not the conversion's.
template <typename Work> Measured bestOf(int runs, const fs::path& output, Work work)
{
    Measured best{1e300, 0};
    for (int i = 0; i < runs; ++i) {
        fs::remove(output);
        ::sync();
        const Measured m = inChild(work);
        if (m.seconds < best.seconds) {
            best.seconds = m.seconds;
            best.userSeconds = m.userSeconds;
            best.systemSeconds = m.systemSeconds;
        }
        best.peakMegabytes = std::max(best.peakMegabytes, m.peakMegabytes);
    }
    return best;
}

bool convert(const fs::path& scene, const fs::path& script, extents ext)
{
    marlwick engine(ext, separate, nofinish, 6, 4, 4, 1, 0.0f, 1.0f, 0.2f, 0.4f, 0.0f);
    engine.infile = UnicodeString(scene.string());
    engine.outfile = UnicodeString(script.string());
    return engine.Process() == jobok;
}

// Reads the scene and writes `bytes` bytes, in large blocks: the least any
// converter has to do.
bool ioFloor(const fs::path& scene, const fs::path& out, std::uint64_t bytes)
{
    std::vector<char> block(std::size_t{1} << 20);
    const int in = ::open(scene.c_str(), O_RDONLY);
    if (in < 0)
        return false;
    ssize_t n = 0;
    std::uint64_t sum = 0; // touch what was read
    while ((n = ::read(in, block.data(), block.size())) > 0)
        sum += static_cast<unsigned char>(block[static_cast<std::size_t>(n) - 1]);
    ::close(in);
    const int to = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (to < 0)
        return false;
    std::memset(block.data(), static_cast<int>(sum & 0x7f), block.size());
    for (std::uint64_t left = bytes; left > 0;) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
        if (::write(to, block.data(), chunk) != static_cast<ssize_t>(chunk))
            return false;
        left -= chunk;
    }
    return ::close(to) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 3;
    fs::path dir = fs::temp_directory_path() / "quorvane-bench";
    std::vector<int> sizes;
    std::vector<std::string> kinds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (arg == "--kind" && i + 1 < argc &&
                 (argv[i + 1] == std::string("mesh") || argv[i + 1] == std::string("soup")))
            kinds.push_back(argv[++i]);
        else if (std::atoi(arg.c_str()) > 0)
            sizes.push_back(std::atoi(arg.c_str()));
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--dir FOLDER] [--kind mesh|soup] [SIZE_MB ...]\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty())
        sizes = {10, 100, 400};
    if (kinds.empty())
        kinds = {"mesh", "soup"};
    fs::create_directories(dir);

    const std::pair<extents, const char*> modes[] = {
        {vmapnone, "vmapnone"}, {vmapminimal, "vmapminimal"}, {vmapall, "vmapall"}};
    std::printf("best of %d runs; MB = 10^6 bytes; goal: time within 4x the floor, peak memory within "
                "1.5x the script + 32 MB\n\n",
                runs);
    std::printf("%-5s %7s  %-11s %9s %9s %6s %6s %9s %8s %9s %7s %9s %9s\n", "kind", "scene", "mode", "script MB",
                "convert s", "user", "sys", "MB/s", "floor s", "x floor", "peak MB", "goal MB", "s per GB");
    for (const std::string& kind : kinds)
        for (const int size : sizes) {
            const fs::path scene = dir / (kind + "-" + std::to_string(size) + ".pov");
            const fs::path script = dir / "script.ls";
            const fs::path floorOut = dir / "floor.out";
            const double sceneMegabytes = static_cast<double>((kind == "soup" ? writePaintedSoup : writeScene)(
                                              scene, std::uint64_t(size) * 1000000)) /
                                          megabyte;
            for (const auto& [ext, name] : modes) {
                const Measured conversion =
                    bestOf(runs, script, [&, ext = ext] { return convert(scene, script, ext); });
                const std::uint64_t scriptBytes = fs::file_size(script);
                const Measured floor = bestOf(runs, floorOut, [&] { return ioFloor(scene, floorOut, scriptBytes); });
                const double scriptMegabytes = static_cast<double>(scriptBytes) / megabyte;
                std::printf("%-5s %5.0f MB  %-11s %9.1f %9.3f %6.2f %6.2f %9.1f %8.3f %9.2f %7.0f %9.0f %9.2f\n",
                            kind.c_str(), sceneMegabytes, name, scriptMegabytes, conversion.seconds,
                            conversion.userSeconds, conversion.systemSeconds, sceneMegabytes / conversion.seconds,
                            floor.seconds, conversion.seconds / floor.seconds, conversion.peakMegabytes,
                            1.5 * scriptMegabytes + 32, conversion.seconds / sceneMegabytes * 1000);
                std::fflush(stdout);
            }
            fs::remove(scene);
            fs::remove(script);
            fs::remove(floorOut);
        }
    return 0;
}
