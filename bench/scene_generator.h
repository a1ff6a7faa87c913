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

// Writes a scene of at least `bytes` bytes as a vertex-painted scan exported
// as a triangle soup: smooth and coloured triangles in no spatial order over
// one grid of positions, each position shared by several triangles but with
// other corner colours, so that almost every corner is a point of its own;
// spheres, cylinders and cones between them. The same size always gives the
// same bytes. Returns the number of bytes written.
std::uint64_t writePaintedSoup(const std::filesystem::path& file, std::uint64_t bytes);
