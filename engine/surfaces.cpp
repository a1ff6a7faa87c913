/*
 * Chooses and writes the script surfaces that primitives are drawn with. colrip reads a pigment
 * line and looks its colour and kind up in surfkeys; a new key gets a surface from createSurface,
 * and a known key's surface is made current. Each surface owns a TextBuffer in surfstreams and an
 * entry in editopen, both indexed by its number. curstream points at the current surface's buffer.
 */
#include "layout_scan.h"
#include "marlwick.h"
#include "scene_reader.h"

#include <cmath>
#include <limits>

namespace {

std::string_view prefix(gtype kind)
{
    switch (kind) {
    case gsphere: return "Sphere";
    case gcylinder: return "Cylinder";
    case gtriangle: return "Triangle";
    case gcone: return "Cone";
    case gmesh: break;
    }
    // gmesh, and any value outside the named kinds, gives "Mesh".
    return "Mesh";
}

// Times 255 in single precision, truncated toward zero; a product beyond the
// 32-bit range saturates and NaN gives 0.
std::int32_t colourByte(float component)
{
    const float scaled = component * 255.0f;
    if (std::isnan(scaled))
        return 0;
    // Casting a float at or beyond 2^31 is undefined, hence the explicit saturation. There is no
    // clamp at 255: 0.5 gives 127 and 2 gives 510.
    if (scaled >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (scaled <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

} // namespace

void marlwick::colrip(SceneReader& scene, gtype kind)
{
    colvect key;
    const std::string_view line = scene.readLine();
    // Only the rgbt form fills t; otherwise t stays 0.
    if (line.find("rgbt") != std::string_view::npos)
        scan<"pigment { rgbt <%f,%f,%f,%f">(line, &key.r, &key.g, &key.b, &key.t);
    else
        scan<"pigment { rgb <%f,%f,%f">(line, &key.r, &key.g, &key.b);
    key.kind = kind;
    // Set before the insert so that a stored new key carries the number createSurface is about to
    // hand out.
    key.surfidx = nsurf;

    // The lookup is within tolerance, so a colour within 0.0038 of a stored key of the same kind
    // reuses that key's surface.
    const auto [stored, inserted] = surfkeys.insert(key);
    if (inserted)
        createSurface(key, false);
    else
        makeCurrent(stored->surfidx);
}

void marlwick::createSurface(const colvect& key, bool openEdit)
{
    const std::int32_t number = nsurf++;
    surfstreams.push_back(std::make_unique<TextBuffer>());
    // Records whether the caller opens an edit right after this, as colouredTriangle does.
    editopen.push_back(openEdit);
    cursurf = number;
    curstream = surfstreams.back().get();

    const std::string_view name = prefix(key.kind);
    TextBuffer& text = *curstream;
    text << "createsurface(\"" << name << number << "\");\n";
    text << "surfObj=Surface(\"" << name << number << "\");\n";
    writesurf(text, colourByte(key.r), colourByte(key.g), colourByte(key.b), 50);
    text << "setsurface(\"" << name << number << "\");\n";
}

void marlwick::makeCurrent(std::int32_t surface)
{
    cursurf = surface;
    curstream = surfstreams[static_cast<std::size_t>(surface)].get();
}

void marlwick::writesurf(TextBuffer& out, std::int32_t red, std::int32_t green, std::int32_t blue,
                         std::int32_t smoothing)
{
    out << "surfObj.setValue(SURFCOLR,<" << red << "," << green << "," << blue << ">);\n";
    out << "surfObj.setValue(SURFSMAN," << smoothing << ");\n";
    // The finish values are written only in setfinish mode.
    if (fmode != setfinish)
        return;
    out << "surfObj.setValue(SURFLUMI," << lumi << ");\n";
    out << "surfObj.setValue(SURFDIFF," << diff << ");\n";
    out << "surfObj.setValue(SURFSPEC," << spec << ");\n";
    out << "surfObj.setValue(SURFGLOS," << glos << ");\n";
    out << "surfObj.setValue(SURFREFL," << refl << ");\n";
}

void marlwick::closeOpenEdit()
{
    // auto&& binds to whatever the element access returns, so the store reaches editopen.
    auto&& open = editopen[static_cast<std::size_t>(cursurf)];
    if (open) {
        *curstream << "\teditend();\n";
        open = false;
    }
}
