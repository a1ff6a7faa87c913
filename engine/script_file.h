#pragma once

#include "text_buffer.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

// The script file, written as a text-mode stream of the original platform
// did: every "\n" reaches the disk as CR LF.
class ScriptFile {
  public:
    // Creates the file, or empties it when it exists; ok() is false when it
    // can't be (a missing folder, a folder, no permission).
    explicit ScriptFile(const std::filesystem::path& path);
    // Whatever was written reaches the file, also when a run ends early.
    ~ScriptFile() { flushBuffer(); }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    bool ok() const { return ok_; }

    void write(std::string_view text);
    // Writes the whole buffer and empties it, freeing its memory.
    void drain(TextBuffer& text);

    // Flushes and closes; false when any write, the flush or the close failed.
    bool close();

  private:
    void flushBuffer();

    std::ofstream file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool ok_ = false;
};
