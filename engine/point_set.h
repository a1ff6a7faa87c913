#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The points of the vertex colour map: a set that behaves exactly as a
// std::set<vertex> of libstdc++ does under vertex's tolerance order, whose
// answers depend on the shape of its red-black tree, because equality within
// tolerance is not transitive. So it is that same tree, with the same
// insertion and rebalancing, only compact: nodes of 32 bytes in chunks,
// linked by 32-bit indices, numbered in order of storing, freed at once.
//
// Every point of the map carries the same fourth colour value, which
// therefore never decides; the set doesn't store it.
class PointSet {
  public:
    struct Point {
        float x, y, z; // x as written to the script
        float r, g, b;
    };

    PointSet() = default;
    PointSet(const PointSet&) = delete;
    PointSet& operator=(const PointSet&) = delete;

    // Offers `count` points in this order, as that many insertions one after
    // another: a point that meets a stored one under the order takes its
    // number, any other is stored and numbered size() + 1. Writes each
    // point's number to `numbers`. Faster than one insertion at a time, as
    // the paths of several points are fetched from memory together. Throws
    // std::bad_alloc, or std::length_error past INT32_MAX points; the points
    // before the one that failed are then stored.
    void insert(const Point* points, std::size_t count, std::int32_t* numbers);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();

    // Calls visit(point, number) for every point in ascending order.
    template <typename Visit> void forEachInOrder(Visit visit) const;

  private:
    static constexpr std::uint32_t nil = 0xFFFFFFFFu;
    // A red-black tree of fewer than 2^31 nodes is at most 62 levels deep.
    static constexpr std::size_t maxDepth = 64;
    // Nodes come in chunks of 2 MiB, which never move once made.
    static constexpr unsigned chunkBits = 16;
    static constexpr std::uint32_t chunkSize = std::uint32_t{1} << chunkBits;

    struct alignas(32) Node {
        Point point;
        std::uint32_t child[2]; // left, right
    };
    using Chunk = std::unique_ptr<Node[]>;

    Node& node(std::uint32_t i) const { return chunks_[i >> chunkBits][i & (chunkSize - 1)]; }
    // The colours, a bit a node, stay in the cache even for a large set.
    bool red(std::uint32_t i) const { return (red_[i >> 6] >> (i & 63)) & 1; }
    void setRed(std::uint32_t i, bool red)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        red_[i >> 6] = red ? red_[i >> 6] | bit : red_[i >> 6] & ~bit;
    }
    void prefetch(std::uint32_t i) const { __builtin_prefetch(&node(i)); }

    // The way from the root to the empty place where a point's search ends.
    struct Descent {
        std::uint32_t path[maxDepth];
        std::uint64_t rightTurns; // bit d: went right at path[d]
        std::uint32_t depth;
    };
    void descendSideBySide(const Point* points, std::size_t count, Descent* descents) const;
    void descend(const Point& point, Descent& descent) const;
    bool stillLeadsThere(const Descent& descent) const;
    std::int32_t place(const Point& point, Descent& descent);
    void rebalance(const std::uint32_t* path, std::size_t depth);
    void rotate(std::uint32_t at, std::uint32_t parent, bool fromRight);
    // The points in ascending order, made on first need: a run for each of
    // the subtrees below the top levels, walked side by side, and a run for
    // each node of the top levels, all in order.
    struct Stored {
        Point point;
        std::int32_t number;
    };
    const std::vector<std::vector<Stored>>& inOrder() const;
    void walkSideBySide(const std::vector<std::pair<std::uint32_t, std::size_t>>& subtrees) const;

    std::vector<Chunk> chunks_;
    std::vector<std::uint64_t> red_;
    std::uint32_t root_ = nil;
    std::size_t size_ = 0;
    std::vector<Descent> descents_; // a group's, kept for the next group
    unsigned groupsOneByOne_ = 0;   // groups to search one point at a time
    mutable std::vector<std::vector<Stored>> runs_;
    mutable std::size_t sortedSize_ = 0; // the size the runs were made at
};

template <typename Visit> void PointSet::forEachInOrder(Visit visit) const
{
    for (const std::vector<Stored>& run : inOrder())
        for (const Stored& stored : run)
            visit(stored.point, stored.number);
}
