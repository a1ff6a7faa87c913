#pragma once

#include "point_set.h"
#include "text_buffer.h"
#include "unicode_string.h"
#include "value_types.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>

class SceneReader;
class ScriptFile;

// Which triangles go into the vertex colour map.
enum extents : std::int32_t {
    vmapall = 0,     // every smooth and coloured triangle
    vmapminimal = 1, // coloured triangles whose corner colours disagree
    vmapnone = 2,    // none
};

// How surfaces are grouped.
enum surfmode : std::int32_t {
    combined = 0, // every primitive is of kind gmesh
    separate = 1, // keyed by kind of primitive as well as colour
};

// Whether surface definitions carry the five finish values.
enum finishmode : std::int32_t {
    nofinish = 0,
    setfinish = 1,
};

// Result codes of marlwick::Process.
enum : int {
    jobok = 0,     // the script is complete
    cantread = 1,  // infile is empty, or the scene can't be opened
    cantwrite = 2, // outfile is empty or names the scene file, the script can't be created, or writing it failed
    badparams = 3, // a count below its minimum, or a finish value below zero
};

// Converts one POV-Ray scene file into one LightWave Modeler script.
//
// Construct with the options, assign infile and outfile, call Process. The
// checks come first and in this order, the first failure deciding: sphere
// sides < 3, sphere segments < 2, cylinder sides < 3, cylinder segments < 1,
// then luminosity, diffuse, reflection, specularity, glossiness < 0 (NaN and
// -0 pass) give badparams; an empty outfile gives cantwrite, an empty infile
// cantread. A failed check changes nothing. Otherwise the state of an earlier
// run is reset; an outfile that names the very file infile names (the same
// device and inode: the same path, another spelling, a symbolic or a hard
// link) gives cantwrite, and no file is created, emptied or opened. Then the
// script file is created (or emptied) and the scene opened, which failing
// gives cantwrite or cantread; a script file that can't be fully written
// gives cantwrite. Process throws only what the standard library throws
// (memory exhausted); the object then still owns and frees everything, and
// may run again.
//
// Safe for any input file: every line is read through a 255-character
// buffer, every value through a bounded scanner, and the run always ends.
class marlwick {
  public:
    marlwick();
    marlwick(extents ext, surfmode smode, finishmode fmode, std::int32_t sphsides, std::int32_t sphsegs,
             std::int32_t cylsides, std::int32_t cylsegs, float lumi, float diff, float spec, float glos, float refl);
    ~marlwick();
    marlwick(const marlwick&) = delete;
    marlwick& operator=(const marlwick&) = delete;

    int Process();

    // State of the last run, readable for inspection; only Process changes it.
    std::set<colvect> surfkeys;
    std::int32_t nsurf = 0;
    std::int32_t cursurf = -1;
    std::deque<std::unique_ptr<TextBuffer>> surfstreams; // null once written out
    std::deque<bool> editopen;
    TextBuffer* curstream = nullptr;
    PointSet mapverts;
    std::deque<std::int32_t> mapv1;
    std::deque<std::int32_t> mapv2;
    std::deque<std::int32_t> mapv3;

    // Options, fixed at construction.
    const extents ext;
    const surfmode smode;
    const finishmode fmode;
    const std::int32_t sphsides;
    const std::int32_t sphsegs;
    const std::int32_t cylsides;
    const std::int32_t cylsegs;
    const float lumi;
    const float diff;
    const float spec;
    const float glos;
    const float refl;

    UnicodeString infile;
    UnicodeString outfile;

  private:
    // Values a primitive's data lines last supplied, per kind; a field its
    // line doesn't supply keeps the previous primitive's value. Reset to 0
    // and empty texts at the start of every run.
    struct Position {
        float x = 0, y = 0, z = 0; // as in the scene: x not yet negated
    };
    struct Carried {
        std::string sphereRadius;
        Position sphereTranslation;
        Position cylinderEnds[2];
        std::string cylinderRadius;
        Position coneEnds[2];
        std::string coneBaseRadius;
        std::string coneCapRadius;
        Position smoothCorners[3];
        Position colouredCorners[3];
    };

    int checkOptions() const;
    void reset();
    int convert(SceneReader& scene, ScriptFile& script);
    void copyDeclarations(SceneReader& scene, ScriptFile& script);
    void readLoop(SceneReader& scene);
    void assemble(ScriptFile& script);

    // Surfaces
    void colrip(SceneReader& scene, gtype kind);
    void writesurf(TextBuffer& out, std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t smoothing);
    void createSurface(const colvect& key, bool openEdit);
    void makeCurrent(std::int32_t surface);
    void closeOpenEdit();

    // Spheres, cylinders and cones
    void sphere(SceneReader& scene);
    void cylinder(SceneReader& scene);
    void cone(SceneReader& scene);

    // Triangles
    gtype triangleKind() const { return smode == combined ? gmesh : gtriangle; }
    void smoothTriangle(SceneReader& scene);
    void colouredTriangle(SceneReader& scene);
    void writePolygon(const Position (&corners)[3]);

    // Vertex colour map
    struct Corner {
        Position at; // x already negated
        float r = 0, g = 0, b = 0;
    };
    void collect(const Corner (&corners)[3]);
    void flushCorners();
    void writeColourMap(ScriptFile& script);

    Carried carried;

    // Corners of mapped triangles not yet offered to mapverts: they go in
    // groups, which is faster than one at a time (point_set.h).
    static constexpr std::size_t pendingTriangles = 16;
    PointSet::Point pending[3 * pendingTriangles]{};
    std::size_t npending = 0;
};
