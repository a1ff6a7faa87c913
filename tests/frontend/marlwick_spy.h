#pragma once

// Stands in for the converter: records what the window hands it and returns
// the result code a test chooses.
#include "marlwick.h"

#include <optional>

struct EngineCall {
    extents ext;
    surfmode smode;
    finishmode fmode;
    std::int32_t sphsides, sphsegs, cylsides, cylsegs;
    float lumi, diff, spec, glos, refl;
    UnicodeString infile, outfile;
};

namespace spy {
// The last engine's values as Process saw them; empty until one ran.
extern std::optional<EngineCall> lastCall;
extern int processCalls;
// What Process returns.
extern int result;
} // namespace spy
