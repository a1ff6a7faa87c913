#include "marlwick.h"
#include "script_file.h"

namespace {

// Every point carries 100 as its fourth colour value, so it never decides.
constexpr float pointFourthValue = 100.0f;

// The block is written in pieces of about this size, not held whole.
constexpr std::size_t drainThreshold = std::size_t{1} << 20;

} // namespace

void marlwick::collect(const Corner (&corner)[3])
{
    std::int32_t stored = 0;
    std::int32_t number[3];
    for (int k = 0; k < 3; ++k) {
        vertex point;
        point.col.r = corner[k].r;
        point.col.g = corner[k].g;
        point.col.b = corner[k].b;
        point.col.t = pointFourthValue;
        point.x = -corner[k].at.x;
        point.y = corner[k].at.y;
        point.z = corner[k].at.z;
        point.ptno = nextpt + stored;
        const auto [found, inserted] = mapverts.insert(point);
        number[k] = found->ptno;
        stored += inserted ? 1 : 0;
    }
    mapv1.push_back(number[0]);
    mapv2.push_back(number[1]);
    mapv3.push_back(number[2]);
    nextpt += stored;
}

void marlwick::writeColourMap(ScriptFile& script)
{
    TextBuffer out;
    const auto drainWhenLarge = [&] {
        if (out.size() >= drainThreshold)
            script.drain(out);
    };

    out << "createsurface(\"vmapped\");\n"
        << "surfObj=Surface(\"vmapped\");\n";
    writesurf(out, 255, 255, 255, 50);
    out << "setsurface(\"vmapped\");\n"
        << "editbegin();\n";
    for (const vertex& point : mapverts) {
        out << "pts[" << point.ptno << "]=addpoint(<" << point.x << "," << point.y << "," << point.z << ">);\n";
        drainWhenLarge();
    }
    for (std::size_t i = 0; i < mapv1.size(); ++i) {
        out << "poly[1]=pts[" << mapv3[i] << "];\n"
            << "poly[2]=pts[" << mapv2[i] << "];\n"
            << "poly[3]=pts[" << mapv1[i] << "];\n"
            << "addpolygon(poly);\n";
        drainWhenLarge();
    }
    out << "editend();\n"
        << "selmode(GLOBAL);\n"
        << "editbegin();\n"
        << "vmapObj = VMap(VMRGB,\"surfcolor\",3);\n";
    std::int32_t k = 0;
    for (const vertex& point : mapverts) {
        out << "values[1]=" << point.col.r << ";\n"
            << "values[2]=" << point.col.g << ";\n"
            << "values[3]=" << point.col.b << ";\n"
            << "vmapObj.setValue(points[" << ++k << "],values);\n";
        drainWhenLarge();
    }
    out << "editend();\n"
        << "selmode(USER);\n";
    script.drain(out);
}
