/*
 * Writes the script commands that build spheres, cylinders and cones from the scene's primitive
 * records. Each method scans its lines into the fields of carried, picks or makes a surface
 * through colrip, ends any polygon edit still open on it, then appends commands to the current
 * surface's text. Cylinders and cones are made along X at the origin on an empty layer, turned
 * onto the axis from the first end to the second, and moved to the first end. X is negated on the
 * way out.
 */
#include "layout_scan.h"
#include "marlwick.h"
#include "scene_reader.h"

#include <cmath>

namespace {

constexpr float halfPi = 1.57079637f;
constexpr float pi = 3.14159274f;
constexpr float degreesPerRadian = 57.2957764f; // 180 / pi in single precision

// The turn that lays a shape made along the script's X axis onto the axis
// from one end to the other, all in single precision in this order.
struct Axis {
    float length;
    float zAngle;
    float yAngle;
};

// yAngle is atan(dz/dx), plus pi when dx is negative, so it covers the full circle. With dx 0 it
// is ±90 by the sign of dz, and dz 0 gives -90. Example: (0,0,0) to (-1,0,0) gives length 1,
// yAngle 180 and zAngle 0.
Axis axisBetween(float X1, float y1, float z1, float X2, float y2, float z2)
{
    const float dx = X2 - X1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    Axis axis{};
    // The terms are summed in this order because single-precision rounding depends on it.
    axis.length = std::sqrt(dz * dz + (dy * dy + dx * dx));
    float y = 0;
    if (dx == 0)
        y = dz > 0 ? halfPi : -halfPi;
    else
        y = std::atan(dz / dx);
    if (dx < 0)
        y += pi;
    axis.yAngle = y * degreesPerRadian;
    // A zero-length axis gets no Z turn, which avoids dividing by zero.
    axis.zAngle = axis.length == 0 ? 0.0f : std::asin(dy / axis.length) * -degreesPerRadian;
    return axis;
}

// Shapes are made on an empty layer, turned, moved and pasted back.
void beginOnEmptyLayer(TextBuffer& out)
{
    // Saves the foreground layer in workLayer before switching to the first empty layer;
    // turnMoveAndPaste goes back to workLayer, so the two always come as a pair.
    out << "workLayer = lyrfg();\n"
        << "mtLyr=lyrempty();\n"
        << "lyrsetfg(mtLyr[1]);\n";
}

void turnMoveAndPaste(TextBuffer& out, const Axis& axis, float X1, float y1, float z1)
{
    // The shape is tipped about Z first, then swung about Y, then moved to the first end, cut from
    // the empty layer and pasted onto the saved one.
    out << "rotate(" << axis.zAngle << ",Z);\n"
        << "rotate(" << axis.yAngle << ",Y);\n"
        << "move(<" << X1 << "," << y1 << "," << z1 << ">);\n"
        << "cut();\n"
        << "lyrsetfg(workLayer);\n"
        << "paste();\n";
}

} // namespace

void marlwick::sphere(SceneReader& scene)
{
    std::string& radius = carried.sphereRadius;
    Position& at = carried.sphereTranslation;
    // The centre is skipped here; the radius is kept as text and written unchanged.
    scan<"<%*f,%*f,%*f>, %s">(scene.readLine(), &radius);
    scan<"translate <%f,%f,%f">(scene.readLine(), &at.x, &at.y, &at.z);
    colrip(scene, smode == combined ? gmesh : gsphere);
    // Ends a polygon edit that triangles left open on this surface, before a make command goes in.
    closeOpenEdit();
    scene.readLine();
    scene.readLine();
    *curstream << "makeball(" << radius << "," << sphsides << "," << sphsegs << ",<" << -at.x << "," << at.y << ","
               << at.z << ">);\n";
}

void marlwick::cylinder(SceneReader& scene)
{
    auto& end = carried.cylinderEnds;
    std::string& radius = carried.cylinderRadius;
    scan<"<%f,%f,%f>, <%f,%f,%f>, %s">(scene.readLine(), &end[0].x, &end[0].y, &end[0].z, &end[1].x, &end[1].y,
                                       &end[1].z, &radius);
    // Both ends are negated in X to match the negated move.
    const Axis axis = axisBetween(-end[0].x, end[0].y, end[0].z, -end[1].x, end[1].y, end[1].z);
    colrip(scene, smode == combined ? gmesh : gcylinder);
    closeOpenEdit();
    TextBuffer& out = *curstream;
    beginOnEmptyLayer(out);
    // The disc is centred at half its length so that it spans x 0 to length. Length 4, for
    // example, gives centre <2,0,0>, which the turn and move then lay from the first end to the
    // second.
    out << "makedisc(" << radius << "," << axis.length << ",0,X," << cylsides << "," << cylsegs << ",<"
        << axis.length * 0.5f << ",0,0>);\n";
    turnMoveAndPaste(out, axis, -end[0].x, end[0].y, end[0].z);
    scene.readLine();
    scene.readLine();
}

void marlwick::cone(SceneReader& scene)
{
    auto& end = carried.coneEnds;
    scan<"<%f,%f,%f>, %s <%f,%f,%f>, %s">(scene.readLine(), &end[0].x, &end[0].y, &end[0].z, &carried.coneBaseRadius,
                                          &end[1].x, &end[1].y, &end[1].z, &carried.coneCapRadius);
    const Axis axis = axisBetween(-end[0].x, end[0].y, end[0].z, -end[1].x, end[1].y, end[1].z);
    colrip(scene, smode == combined ? gmesh : gcone);
    closeOpenEdit();
    TextBuffer& out = *curstream;
    beginOnEmptyLayer(out);
    // Made with its base radius alone: the cap radius is read, never written.
    out << "makecone(" << carried.coneBaseRadius << ",0," << axis.length << ",X," << cylsides << "," << cylsegs << ",<"
        << axis.length * 0.5f << ",0,0>);\n";
    turnMoveAndPaste(out, axis, -end[0].x, end[0].y, end[0].z);
    scene.readLine();
    scene.readLine();
}
