#include "marlwick.h"
#include "script_file.h"

#include <iterator>

namespace {

// The block is written in pieces of about this size, not held whole.
constexpr std::size_t drainThreshold = std::size_t{1} << 20;

} // namespace

void marlwick::collect(const Corner (&corner)[3])
{
    for (const Corner& c : corner)
        pending[npending++] = PointSet::Point{-c.at.x, c.at.y, c.at.z, c.r, c.g, c.b};
    if (npending == std::size(pending))
        flushCorners();
}

// Offers the pending corners in the order they came, as one insertion each:
// a corner takes the number of the point it meets, or the next number.
void marlwick::flushCorners()
{
    std::int32_t number[3 * pendingTriangles];
    const std::size_t count = npending;
    npending = 0;
    mapverts.insert(pending, count, number);
    for (std::size_t i = 0; i < count; i += 3) {
        mapv1.push_back(number[i]);
        mapv2.push_back(number[i + 1]);
        mapv3.push_back(number[i + 2]);
    }
    nextpt = static_cast<std::int32_t>(mapverts.size()) + 1;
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
    mapverts.forEachInOrder([&](const PointSet::Point& point, std::int32_t number) {
        out << "pts[" << number << "]=addpoint(<" << point.x << "," << point.y << "," << point.z << ">);\n";
        drainWhenLarge();
    });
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
    mapverts.forEachInOrder([&](const PointSet::Point& point, std::int32_t) {
        out << "values[1]=" << point.r << ";\n"
            << "values[2]=" << point.g << ";\n"
            << "values[3]=" << point.b << ";\n"
            << "vmapObj.setValue(points[" << ++k << "],values);\n";
        drainWhenLarge();
    });
    out << "editend();\n"
        << "selmode(USER);\n";
    script.drain(out);
}
