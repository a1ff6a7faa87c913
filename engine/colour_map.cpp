#include "marlwick.h"
#include "number_format.h"
#include "script_file.h"

#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// A few lines of the block at a time, built in place and handed to the
// script file together: the block can be most of a large script, and it
// needs no text held in memory.
class Lines {
  public:
    explicit Lines(ScriptFile& script) : script_(script) {}
    ~Lines() { flush(); }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    Lines& operator<<(std::string_view text)
    {
        if (text.size() > room())
            flush();
        if (text.size() > room()) {
            script_.write(text);
        } else {
            std::memcpy(buffer_ + used_, text.data(), text.size());
            used_ += text.size();
        }
        return *this;
    }
    Lines& operator<<(std::int32_t value)
    {
        if (room() < maxNumberLength)
            flush();
        used_ += formatInteger(value, buffer_ + used_);
        return *this;
    }
    Lines& operator<<(float value)
    {
        if (room() < maxNumberLength)
            flush();
        used_ += formatFloat(value, buffer_ + used_);
        return *this;
    }

    void flush()
    {
        script_.write(std::string_view(buffer_, used_));
        used_ = 0;
    }

  private:
    std::size_t room() const { return sizeof buffer_ - used_; }

    ScriptFile& script_;
    char buffer_[512];
    std::size_t used_ = 0;
};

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
}

void marlwick::writeColourMap(ScriptFile& script)
{
    TextBuffer surface;
    surface << "createsurface(\"vmapped\");\n"
            << "surfObj=Surface(\"vmapped\");\n";
    writesurf(surface, 255, 255, 255, 50);
    script.drain(surface);

    Lines out(script);
    out << "setsurface(\"vmapped\");\n"
        << "editbegin();\n";
    mapverts.forEachInOrder([&](const PointSet::Point& point, std::int32_t number) {
        out << "pts[" << number << "]=addpoint(<" << point.x << "," << point.y << "," << point.z << ">);\n";
        out.flush();
    });
    for (std::size_t i = 0; i < mapv1.size(); ++i) {
        out << "poly[1]=pts[" << mapv3[i] << "];\n"
            << "poly[2]=pts[" << mapv2[i] << "];\n"
            << "poly[3]=pts[" << mapv1[i] << "];\n"
            << "addpolygon(poly);\n";
        out.flush();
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
        out.flush();
    });
    out << "editend();\n"
        << "selmode(USER);\n";
}
