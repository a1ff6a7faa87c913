#include "scene_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Small and deterministic: the same scene on every machine.
class Random {
  public:
    double next()
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }

  private:
    std::uint64_t state_ = 0x853c49e6748fea9bull;
};

struct Colour {
    double r, g, b;
};

constexpr std::array<Colour, 12> palette = {{{1, 0, 0},
                                             {0, 1, 0},
                                             {0, 0, 1},
                                             {1, 1, 0},
                                             {0.5, 0.5, 0.5},
                                             {0.8, 0.4, 0.1},
                                             {0.2, 0.6, 0.9},
                                             {0.9, 0.9, 0.9},
                                             {0.1, 0.1, 0.1},
                                             {0.6, 0.2, 0.7},
                                             {0.25, 0.75, 0.5},
                                             {1, 0.5, 0.5}}};

class SceneText {
  public:
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char buffer[512];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        text_.append(buffer, static_cast<std::size_t>(n));
        text_ += '\n';
    }
    std::string& text() { return text_; }

  private:
    std::string text_;
};

// Mesh corner (i, j) of block `block`: the same text wherever it is written,
// so that neighbouring triangles share it exactly.
struct Corner {
    double x, y, z;
};

Corner corner(int block, int i, int j)
{
    const double bx = (block % 64) * 12.0;
    const double bz = (block / 64) * 12.0;
    return {bx + i * 0.37, 0.05 * ((i * 7 + j * 3) % 11), bz + j * 0.41};
}

// Colours that vary smoothly over a mesh: neighbouring corners mostly agree
// within the colour tolerance, sometimes not.
Colour cornerColour(int block, int i, int j)
{
    const int step = (i / 3 + j / 2 + block) % 8;
    return {step / 8.0, 1.0 - step / 8.0, 0.5 + 0.01 * (i % 2)};
}

// Four spheres, two cylinders and two cones in colours of the palette.
void writeSolids(SceneText& out, Random& random, int block)
{
    for (int k = 0; k < 4; ++k) {
        const Colour& c = palette[static_cast<std::size_t>((block + k) % palette.size())];
        out.line("sphere {");
        out.line("<0,0,0>, %.4g", random.between(0.1, 2));
        out.line("translate <%.6g,%.6g,%.6g>", random.between(-500, 500), random.between(-50, 50),
                 random.between(-500, 500));
        out.line("pigment { rgb <%.4g,%.4g,%.4g> }", c.r, c.g, c.b);
        out.line("finish { phong 0.5 }");
        out.line("}");
    }
    for (int k = 0; k < 2; ++k) {
        const Colour& c = palette[static_cast<std::size_t>((block * 3 + k) % palette.size())];
        out.line("cylinder {");
        out.line("<%.6g,%.6g,%.6g>, <%.6g,%.6g,%.6g>, %.4g", random.between(-500, 500), random.between(-50, 50),
                 random.between(-500, 500), random.between(-500, 500), random.between(-50, 50),
                 random.between(-500, 500), random.between(0.05, 1));
        if (k == 0)
            out.line("pigment { rgb <%.4g,%.4g,%.4g> }", c.r, c.g, c.b);
        else
            out.line("pigment { rgbt <%.4g,%.4g,%.4g,0.3> }", c.r, c.g, c.b);
        out.line("finish { phong 0.5 }");
        out.line("}");
        out.line("cone {");
        out.line("<%.6g,%.6g,%.6g>, %.4g <%.6g,%.6g,%.6g>, 0", random.between(-500, 500), random.between(-50, 50),
                 random.between(-500, 500), random.between(0.2, 2), random.between(-500, 500), random.between(-50, 50),
                 random.between(-500, 500));
        out.line("pigment { rgb <%.4g,%.4g,%.4g> }", c.g, c.b, c.r);
        out.line("finish { phong 0.5 }");
        out.line("}");
    }
}

void writeBlock(SceneText& out, Random& random, int block)
{
    writeSolids(out, random, block);

    // A mesh of smooth triangles in one colour, two per quad.
    const Colour& meshColour = palette[static_cast<std::size_t>(block % palette.size())];
    const auto smooth = [&](Corner a, Corner b, Corner c) {
        out.line("smooth_triangle {");
        out.line("<%.6g,%.6g,%.6g>, <0,1,0>,", a.x, a.y, a.z);
        out.line("<%.6g,%.6g,%.6g>, <0,1,0>,", b.x, b.y, b.z);
        out.line("<%.6g,%.6g,%.6g>, <0,1,0>", c.x, c.y, c.z);
        out.line("pigment { rgb <%.4g,%.4g,%.4g> }", meshColour.r, meshColour.g, meshColour.b);
        out.line("finish { phong 0.5 }");
        out.line("}");
    };
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            smooth(corner(block, i, j), corner(block, i + 1, j), corner(block, i + 1, j + 1));
            smooth(corner(block, i, j), corner(block, i + 1, j + 1), corner(block, i, j + 1));
        }

    // A mesh of coloured triangles beside it.
    const auto coloured = [&](int i0, int j0, int i1, int j1, int i2, int j2) {
        out.line("colored_smooth_triangle");
        const int is[] = {i0, i1, i2};
        const int js[] = {j0, j1, j2};
        for (int k = 0; k < 3; ++k) {
            const Corner p = corner(block, is[k] + 9, js[k]);
            const Colour c = cornerColour(block, is[k], js[k]);
            out.line("<%.6g,%.6g,%.6g>, <0,1,0>, rgbt <%.4g,%.4g,%.4g,0>%s", p.x, p.y, p.z, c.r, c.g, c.b,
                     k < 2 ? "," : "");
        }
        out.line("}");
    };
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 8; ++j) {
            coloured(i, j, i + 1, j, i + 1, j + 1);
            coloured(i, j, i + 1, j + 1, i, j + 1);
        }
}

// The soup's grid: position (i, j), written the same wherever it is used.
Corner gridPoint(int i, int j)
{
    return {i * 0.37, 0.05 * ((i * 7 + j * 3) % 11), j * 0.41};
}

// One of `levels` steps from 0 to 1 in each component.
Colour paletteStep(Random& random, int levels)
{
    const auto step = [&] { return static_cast<int>(random.next() * levels) / double(levels - 1); };
    const double r = step();
    const double g = step();
    return {r, g, step()};
}

// Triangles over a grid of `side` x `side` positions, each on a random quad,
// so that neighbours in the file are far apart in the set of points.
void writeSoupBlock(SceneText& out, Random& random, int block, int side)
{
    writeSolids(out, random, block);
    for (int k = 0; k < 64; ++k) {
        const int i = static_cast<int>(random.next() * (side - 1));
        const int j = static_cast<int>(random.next() * (side - 1));
        const bool upper = random.next() < 0.5;
        const Corner corners[3] = {gridPoint(i, j), gridPoint(i + 1, upper ? j + 1 : j),
                                   gridPoint(upper ? i : i + 1, j + 1)};
        if (random.next() < 0.5) {
            // Painted per corner, from 216 colours.
            out.line("colored_smooth_triangle");
            for (int c = 0; c < 3; ++c) {
                const Colour colour = paletteStep(random, 6);
                out.line("<%.6g,%.6g,%.6g>, <0,1,0>, rgbt <%.4g,%.4g,%.4g,0>%s", corners[c].x, corners[c].y,
                         corners[c].z, colour.r, colour.g, colour.b, c < 2 ? "," : "");
            }
            out.line("}");
        } else {
            // One pigment of 64 for the whole triangle.
            const Colour colour = paletteStep(random, 4);
            out.line("smooth_triangle {");
            for (int c = 0; c < 3; ++c)
                out.line("<%.6g,%.6g,%.6g>, <0,1,0>%s", corners[c].x, corners[c].y, corners[c].z, c < 2 ? "," : "");
            out.line("pigment { rgb <%.4g,%.4g,%.4g> }", colour.r, colour.g, colour.b);
            out.line("finish { phong 0.5 }");
            out.line("}");
        }
    }
}

// A few declarations, then a union of blocks until the scene has `bytes`.
template <typename WriteBlock>
std::uint64_t writeUnion(const std::filesystem::path& file, std::uint64_t bytes, WriteBlock writeBlock)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    SceneText text;
    text.line("// Generated by the quorvane benchmark");
    text.line("#declare Radius1 = 0.25;");
    text.line("#declare Shine = 0.5; // phong");
    text.line("camera { location <0,20,-40> look_at <0,0,0> }");
    text.line("light_source { <0,100,-100> color rgb <1,1,1> }");
    text.line("union {");

    Random random;
    std::uint64_t written = 0;
    for (int block = 0; written + text.text().size() < bytes; ++block) {
        writeBlock(text, random, block);
        if (text.text().size() >= (1u << 20)) {
            out.write(text.text().data(), static_cast<std::streamsize>(text.text().size()));
            written += text.text().size();
            text.text().clear();
        }
    }
    text.line("}");
    out.write(text.text().data(), static_cast<std::streamsize>(text.text().size()));
    written += text.text().size();
    return written;
}

} // namespace

std::uint64_t writeScene(const std::filesystem::path& file, std::uint64_t bytes)
{
    return writeUnion(file, bytes, writeBlock);
}

std::uint64_t writePaintedSoup(const std::filesystem::path& file, std::uint64_t bytes)
{
    // About as many positions as half the triangles, as in a closed mesh, so
    // that each is a corner of about six triangles.
    const double triangles = static_cast<double>(bytes) / 220;
    const int side = std::max(2, static_cast<int>(std::sqrt(triangles / 2)));
    return writeUnion(file, bytes,
                      [side](SceneText& out, Random& random, int block) { writeSoupBlock(out, random, block, side); });
}
