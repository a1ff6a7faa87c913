/*
 * Creates a uniquely named empty folder under the system temp folder, removes it with its contents
 * on destruction, and gives whole-file byte read and write helpers that throw std::runtime_error
 * on failure.
 */
#include "temp_files.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    // The process id plus a static counter keeps names distinct across parallel test processes and
    // across objects. For example, the second TempFolder in process 4242 gets the name
    // quorvane-test-4242-1.
    path_ = std::filesystem::temp_directory_path() /
            ("quorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A leftover folder from an earlier process with the same id is cleared, so each folder starts
    // empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // A test may have taken permissions away; removal needs them back.
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing, and any failure is ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // istreambuf_iterator copies raw bytes, whitespace included.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after writing, so a failed open and a failed write both throw.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}
