#pragma once

#include "marlwick.h"
#include "temp_files.h"

#include <filesystem>
#include <string>
#include <string_view>

UnicodeString pathText(const std::filesystem::path& file);

// The option values the window starts with: 6, 4, 4, 1 and 0, 1, 0.2, 0.4, 0.
struct Modes {
    extents ext = vmapnone;
    surfmode smode = separate;
    finishmode fmode = nofinish;
};
marlwick makeConverter(Modes modes);

// Converts scene text with the window's default counts and finish values;
// gives the result code and the script's bytes.
struct Conversion {
    int result;
    std::string script;
};
Conversion convertText(std::string_view scene, Modes modes = {});

// "line\n" texts turned into what the script file holds: CR LF line ends.
std::string crlf(std::string_view text);

// The six header lines as they reach the disk.
std::string scriptHeader();
