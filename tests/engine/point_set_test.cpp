// The colour map's point set against std::set<vertex>, the set whose answers
// it must give: the same number for every point offered, the same points in
// the same order. The tolerance order is not transitive, so those answers
// depend on the shape of the tree; random sequences rich in points within
// tolerance of each other reach the cases where a different shape shows.
//
// QV_POINT_SET_POINTS sets the points per sequence (default 20000), for a
// long run once: QV_POINT_SET_POINTS=3000000 engine_tests --gtest_filter='*PointSet*'

#include "point_order.h"
#include "point_set.h"
#include "value_types.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Point = PointSet::Point;

constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

// The map's points as the converter made them before it had a set of its own.
class ReferenceSet {
  public:
    std::int32_t insert(const Point& p)
    {
        vertex v;
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        v.col.r = p.r;
        v.col.g = p.g;
        v.col.b = p.b;
        v.col.t = 100;
        v.ptno = static_cast<std::int32_t>(set_.size()) + 1;
        return set_.insert(v).first->ptno;
    }
    const std::set<vertex>& points() const { return set_; }

  private:
    std::set<vertex> set_;
};

std::size_t pointsPerSequence()
{
    const char* text = std::getenv("QV_POINT_SET_POINTS");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? static_cast<std::size_t>(n) : 20000;
}

// Sequences of the kinds that decide which stored point a new one meets.
enum class Kind {
    nearChains,     // runs of points each within tolerance of the one before
    sharedCorners,  // few positions, each in many colours
    gridSoup,       // a grid in no order, as a painted triangle soup
    specialValues,  // ±0, ±INF and NaN among ordinary values
    toleranceEdges, // differences of exactly the tolerance, and one step past
    sweepAndSoup,   // points in ascending order sharing some, then a soup, by turns
};

struct Sequence {
    const char* name;
    Kind kind;
};

void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::vector<Point> make(Kind kind, std::size_t count)
    {
        std::vector<Point> points;
        points.reserve(count);
        while (points.size() < count) {
            switch (kind) {
            case Kind::nearChains: nearChain(points); break;
            case Kind::sharedCorners: points.push_back(sharedCorner()); break;
            case Kind::gridSoup: points.push_back(gridPoint()); break;
            case Kind::specialValues: points.push_back(special()); break;
            case Kind::toleranceEdges: points.push_back(toleranceEdge()); break;
            case Kind::sweepAndSoup: sweepThenSoup(points); break;
            }
        }
        points.resize(count);
        return points;
    }

  private:
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Steps about the size of the tolerance, in position or colour, from
    // anchors that repeat.
    void nearChain(std::vector<Point>& points)
    {
        Point p{static_cast<float>(pick(40)) * 0.5f, static_cast<float>(pick(3)), 0, 0.5f, 0.5f,
                static_cast<float>(pick(2))};
        constexpr float Point::*members[6] = {&Point::x, &Point::y, &Point::z, &Point::r, &Point::g, &Point::b};
        const int length = 2 + pick(12);
        const int chosen = pick(7); // one member all along, or any
        for (int k = 0; k < length; ++k) {
            const int member = chosen == 6 ? pick(6) : chosen;
            const float tolerance = member < 3 ? coordinateTolerance : colourTolerance;
            p.*members[member] += tolerance * uniform(-1.3f, 1.3f);
            points.push_back(p);
        }
    }

    Point sharedCorner()
    {
        const float level[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
        return {static_cast<float>(pick(8)),
                0,
                static_cast<float>(pick(4)),
                level[pick(6)],
                level[pick(6)],
                level[pick(2)] + colourTolerance * static_cast<float>(pick(3))};
    }

    Point gridPoint()
    {
        const int i = pick(300);
        const int j = pick(300);
        return {-(static_cast<float>(i) * 0.37f), 0.05f * static_cast<float>((i * 7 + j * 3) % 11),
                static_cast<float>(j) * 0.41f,    static_cast<float>(pick(6)) / 5,
                static_cast<float>(pick(6)) / 5,  static_cast<float>(pick(6)) / 5};
    }

    // A sweep, as a mesh is written: each new point lies past the last, and
    // others come back to a point of a few before. Each new point changes
    // the path the next ones take, so the set searches them one at a time;
    // the soup after it side by side again.
    void sweepThenSoup(std::vector<Point>& points)
    {
        const float base = static_cast<float>(pick(1000));
        const std::size_t start = points.size();
        for (int k = 0; k < 3000; ++k) {
            points.push_back({base + static_cast<float>(k) * 0.01f, 0, 0, static_cast<float>(k % 3) / 2, 1, 0});
            if (k % 2 == 1)
                points.push_back(
                    points[start + static_cast<std::size_t>(pick(static_cast<int>(points.size() - start)))]);
        }
        for (int k = 0; k < 3000; ++k)
            points.push_back(gridPoint());
    }

    Point special()
    {
        const float values[] = {0.0f, -0.0f, inf, -inf, nan, 0.0005f, -0.0005f, 0.001f, 1, -1};
        const auto value = [&] { return values[pick(10)]; };
        return {value(), value(), value(), value(), value(), value()};
    }

    // Members that differ from 0.9 by the tolerance exactly, or by the next
    // float on either side of it.
    Point toleranceEdge()
    {
        const auto near = [&](float base, float tolerance) {
            const float step[] = {0, tolerance, -tolerance, std::nextafter(tolerance, 1.0f),
                                  std::nextafter(tolerance, 0.0f)};
            return base + step[pick(5)];
        };
        return {near(2, coordinateTolerance), near(0.9f, coordinateTolerance), 0,
                near(0.9f, colourTolerance),  near(0, colourTolerance),        1};
    }

    std::mt19937 random_;
};

bool sameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

const Sequence sequences[] = {
    {"NearChains", Kind::nearChains},
    {"SharedCorners", Kind::sharedCorners},
    {"GridSoup", Kind::gridSoup},
    {"SpecialValues", Kind::specialValues},
    {"ToleranceEdges", Kind::toleranceEdges},
    {"SweepAndSoup", Kind::sweepAndSoup},
};

class PointSetAgainstStdSet : public ::testing::TestWithParam<Sequence> {};

TEST_P(PointSetAgainstStdSet, GivesTheSameNumbersAndOrder)
{
    const std::size_t count = pointsPerSequence();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generator(seed);
        const std::vector<Point> points = generator.make(GetParam().kind, count);

        ReferenceSet reference;
        std::vector<std::int32_t> expected(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            expected[i] = reference.insert(points[i]);

        // Offered in portions of every size the converter may hand over, and
        // across the set's own groups.
        PointSet set;
        std::vector<std::int32_t> numbers(points.size());
        std::mt19937 portions(seed);
        for (std::size_t first = 0; first < points.size();) {
            const std::size_t n =
                std::min(points.size() - first, std::uniform_int_distribution<std::size_t>(1, 100)(portions));
            set.insert(points.data() + first, n, numbers.data() + first);
            first += n;
        }

        ASSERT_EQ(set.size(), reference.points().size());
        for (std::size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(numbers[i], expected[i]) << "point " << i;

        auto stored = reference.points().begin();
        std::size_t k = 0;
        bool same = true;
        set.forEachInOrder([&](const Point& p, std::int32_t number) {
            same = same && stored != reference.points().end() && number == stored->ptno && sameBits(p.x, stored->x) &&
                   sameBits(p.y, stored->y) && sameBits(p.z, stored->z) && sameBits(p.r, stored->col.r) &&
                   sameBits(p.g, stored->col.g) && sameBits(p.b, stored->col.b);
            if (stored != reference.points().end())
                ++stored;
            ++k;
        });
        EXPECT_TRUE(same) << "the set orders its points otherwise";
        EXPECT_EQ(k, reference.points().size());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, PointSetAgainstStdSet, ::testing::ValuesIn(sequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointSet, StartsAgainWhenCleared)
{
    PointSet set;
    const Point points[] = {{1, 0, 0, 0, 1, 0}, {2, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 0}};
    std::int32_t numbers[3];
    set.insert(points, 3, numbers);
    EXPECT_EQ(numbers[2], 1);
    set.clear();
    EXPECT_TRUE(set.empty());
    set.insert(points + 1, 2, numbers);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 2);
    std::vector<std::int32_t> order;
    set.forEachInOrder([&](const Point&, std::int32_t number) { order.push_back(number); });
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1}));
}

// Both forms of the order give what vertex::operator< gives, also where a
// difference is the tolerance itself, a NaN or an infinity.
TEST(PointOrder, AgreesWithTheVertexOrder)
{
    Generator generator(7);
    std::vector<Point> points;
    for (const Kind kind : {Kind::specialValues, Kind::toleranceEdges, Kind::nearChains})
        for (const Point& p : generator.make(kind, 300))
            points.push_back(p);
    const auto asVertex = [](const Point& p) {
        vertex v;
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        v.col = {p.r, p.g, p.b, 100, 0, gsphere};
        return v;
    };
    int disagreements = 0;
    for (const Point& p : points)
        for (const Point& q : points) {
            const bool expected = asVertex(p) < asVertex(q);
            disagreements += orderedBefore(p, q) != expected;
            disagreements += orderedBeforeBranchFree(p, q) != expected;
        }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
