/*
 * Turns the scene's triangles into polygons on a surface or into points of the vertex colour map.
 * Depending on ext, a triangle either goes to writePolygon on the current surface or to collect.
 * writePolygon opens an edit on the current surface if none is open, and closeOpenEdit ends it
 * before the next solid. Corners are written with X negated and in reverse order.
 */
#include "layout_scan.h"
#include "marlwick.h"
#include "scene_reader.h"

#include <cmath>

namespace {

// Corner 1 agrees with corner k when no component differs by more than the
// colour tolerance; a NaN difference agrees. Corners 2 and 3 are never
// compared with each other.
bool cornerColoursAgree(const colvect (&colour)[3])
{
    // Example with tolerance 0.0038: a red of 0.5 agrees with 0.503 but not with 0.51.
    for (int k = 1; k < 3; ++k) {
        const float first[4] = {colour[0].r, colour[0].g, colour[0].b, colour[0].t};
        const float other[4] = {colour[k].r, colour[k].g, colour[k].b, colour[k].t};
        for (int i = 0; i < 4; ++i)
            if (std::fabs(first[i] - other[i]) > colourTolerance)
                return false;
    }
    return true;
}

// The largest corner colour; a later corner that is only equal under the
// order never replaces an earlier one.
colvect largestColour(const colvect (&colour)[3])
{
    // Uses the colvect order, so kind is compared first; all three corners carry the same kind.
    colvect largest = colour[0];
    if (largest < colour[1])
        largest = colour[1];
    if (largest < colour[2])
        largest = colour[2];
    return largest;
}

} // namespace

void marlwick::smoothTriangle(SceneReader& scene)
{
    auto& corner = carried.smoothCorners;
    scan<"<%f,%f,%f">(scene.readLine(), &corner[0].x, &corner[0].y, &corner[0].z);
    scan<"<%f,%f,%f>">(scene.readLine(), &corner[1].x, &corner[1].y, &corner[1].z);
    scan<"<%f,%f,%f>">(scene.readLine(), &corner[2].x, &corner[2].y, &corner[2].z);

    // Outside vmapall the triangle always goes to a surface, using its pigment line.
    if (ext != vmapall) {
        colrip(scene, triangleKind());
        writePolygon(corner);
    } else {
        // The map path reads an rgb pigment only.
        float r = 0, g = 0, b = 0;
        scan<"pigment { rgb <%f,%f,%f">(scene.readLine(), &r, &g, &b);
        collect({{corner[0], r, g, b}, {corner[1], r, g, b}, {corner[2], r, g, b}});
    }
    scene.readLine();
    scene.readLine();
}

void marlwick::colouredTriangle(SceneReader& scene)
{
    auto& corner = carried.colouredCorners;
    colvect colour[3];
    for (int k = 0; k < 3; ++k) {
        colour[k].kind = triangleKind();
        scan<"<%f,%f,%f>, <%*f,%*f,%*f>, rgbt <%f,%f,%f,%f">(scene.readLine(), &corner[k].x, &corner[k].y, &corner[k].z,
                                                             &colour[k].r, &colour[k].g, &colour[k].b, &colour[k].t);
    }

    // vmapnone always draws on a surface, vmapminimal does so only when the corner colours agree,
    // and vmapall always collects.
    const bool onSurface = ext == vmapnone || (ext == vmapminimal && cornerColoursAgree(colour));
    if (!onSurface) {
        collect({{corner[0], colour[0].r, colour[0].g, colour[0].b},
                 {corner[1], colour[1].r, colour[1].g, colour[1].b},
                 {corner[2], colour[2].r, colour[2].g, colour[2].b}});
        return;
    }

    colvect key = largestColour(colour);
    // Same role as in colrip: a new key carries the number createSurface will give it.
    key.surfidx = nsurf;
    const auto [stored, inserted] = surfkeys.insert(key);
    if (inserted) {
        // Marked as open, so writePolygon writes no second editbegin.
        createSurface(key, true);
        *curstream << "editbegin();\n";
    } else if (stored->surfidx != cursurf) {
        makeCurrent(stored->surfidx);
    }
    writePolygon(corner);
    // Only one trailing line is read here, against two in smoothTriangle.
    scene.readLine();
}

void marlwick::writePolygon(const Position (&corner)[3])
{
    auto&& open = editopen[static_cast<std::size_t>(cursurf)];
    TextBuffer& out = *curstream;
    if (!open) {
        out << "\teditbegin();\n";
        open = true;
    }
    for (int k = 0; k < 3; ++k) {
        // pt[1] is corner 3, pt[2] corner 2 and pt[3] corner 1.
        const Position& at = corner[2 - k]; // third corner first
        out << "pt[" << k + 1 << "]=addpoint(<" << -at.x << "," << at.y << "," << at.z << ">);\n";
    }
    out << "addpolygon(pt);\n";
}
