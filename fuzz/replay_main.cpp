// Runs saved fuzzer inputs without libFuzzer, so that the regressions run as
// ordinary tests under any compiler. Arguments are files or folders of files.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The fuzz target comes from the fuzzer's own source and runs once per saved input. Its return
// value is ignored, so an input counts as failing only when the target aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void replay(const std::filesystem::path& path)
{
    // A file that can't be read gives an empty vector, passed with size zero, which the target
    // turns away as shorter than its twelve option bytes.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        // Folders are read one level deep: subfolders and other non-regular entries are skipped,
        // in whatever order directory_iterator yields them.
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) {
                    replay(entry.path());
                    ++replayed;
                }
        } else if (std::filesystem::is_regular_file(path)) {
            replay(path);
            ++replayed;
        } else {
            // An argument that is neither a folder nor a file ends the run at once with status 1,
            // so later arguments are not replayed.
            std::fprintf(stderr, "replay: no such input: %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // No inputs replayed counts as failure, so an empty corpus folder can't pass unnoticed.
    return replayed > 0 ? 0 : 1;
}
