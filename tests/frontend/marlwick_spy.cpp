/*
 * Replaces the converter's constructor, destructor and Process for the window tests. Process
 * counts each call, copies every option and both paths into spy::lastCall, and returns
 * spy::result. A test can then see what the window passed and choose the outcome it reports.
 */
#include "marlwick_spy.h"

namespace spy {
std::optional<EngineCall> lastCall;
int processCalls = 0;
// Starts at jobok, so a test that never sets it sees a successful run.
int result = jobok;
} // namespace spy

marlwick::marlwick(extents ext, surfmode smode, finishmode fmode, std::int32_t sphsides, std::int32_t sphsegs,
                   std::int32_t cylsides, std::int32_t cylsegs, float lumi, float diff, float spec, float glos,
                   float refl)
    : ext(ext), smode(smode), fmode(fmode), sphsides(sphsides), sphsegs(sphsegs), cylsides(cylsides), cylsegs(cylsegs),
      lumi(lumi), diff(diff), spec(spec), glos(glos), refl(refl)
{
}

marlwick::~marlwick() = default;

int marlwick::Process()
{
    ++spy::processCalls;
    spy::lastCall = EngineCall{ext,  smode, fmode, sphsides, sphsegs, cylsides, cylsegs,
                               lumi, diff,  spec,  glos,     refl,    infile,   outfile};
    return spy::result;
}
