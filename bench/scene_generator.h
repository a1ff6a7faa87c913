#pragma once

#include <cstdint>
#include <filesystem>

// Writes a scene of at least `bytes` bytes as exporters lay them out: a few
// declarations, then a union of blocks, each with spheres, cylinders and cones
// in a palette of colours, a mesh of smooth triangles whose neighbours share
// corners, and a mesh of coloured triangles with per-corner colours, some of
// which agree and some not. The same size always gives the same bytes.
// Returns the number of bytes written.
std::uint64_t writeScene(const std::filesystem::path& file, std::uint64_t bytes);
