#include "point_set.h"

#include "point_order.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace {

// Points whose searches run side by side: enough to overlap the cache misses
// of their paths, few enough that the paths stay in the cache until used.
constexpr std::size_t group = 32;

// After a group whose recorded paths were mostly of no use, this many groups
// are searched one point at a time before the next try.
constexpr unsigned groupsBetweenTries = 63;

// The in-order walk goes down this many levels alone, then walks the up to
// 2^splitDepth subtrees below them side by side.
constexpr unsigned splitDepth = 6;

} // namespace

// Each search waits on a cache miss at almost every level below the top of a
// large tree. So the searches of a group of points first run side by side,
// each step fetching the next node of every path at once, and record where
// they end. Then the points go in one after another, as std::set takes them:
// a recorded path that the insertions before it left alone (every link it
// took is still there) is that point's search; any other is searched again,
// in a tree now in the cache.
//
// Points that come in spatial order, as a mesh's corners do, find their
// paths in the cache anyway, and the new points among them change the very
// paths the next ones took. Where most paths of a group had to be searched
// again, the next few groups are searched one point at a time.
void PointSet::insert(const Point* points, std::size_t count, std::int32_t* numbers)
{
    if (descents_.empty())
        descents_.resize(group);
    for (std::size_t first = 0; first < count; first += group) {
        const std::size_t n = std::min(group, count - first);
        const bool sideBySide = groupsOneByOne_ == 0;
        if (sideBySide)
            descendSideBySide(points + first, n, descents_.data());
        else
            --groupsOneByOne_;
        std::size_t searchedAgain = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Descent& descent = descents_[i];
            if (!sideBySide || !stillLeadsThere(descent)) {
                descend(points[first + i], descent);
                ++searchedAgain;
            }
            numbers[first + i] = place(points[first + i], descent);
        }
        if (sideBySide && 2 * searchedAgain > n)
            groupsOneByOne_ = groupsBetweenTries;
    }
}

void PointSet::descendSideBySide(const Point* points, std::size_t count, Descent* descents) const
{
    std::uint32_t at[group];
    std::uint32_t of[group];
    std::size_t live = 0;
    for (std::size_t i = 0; i < count; ++i) {
        descents[i].rightTurns = 0;
        descents[i].depth = 0;
        if (root_ != nil) {
            at[live] = root_;
            of[live] = static_cast<std::uint32_t>(i);
            ++live;
        }
    }
    while (live > 0) {
        std::size_t still = 0;
        for (std::size_t l = 0; l < live; ++l) {
            Descent& descent = descents[of[l]];
            const Node& here = node(at[l]);
            const bool right = !orderedBeforeBranchFree(points[of[l]], here.point);
            descent.path[descent.depth] = at[l];
            descent.rightTurns |= std::uint64_t{right} << descent.depth;
            ++descent.depth;
            const std::uint32_t next = here.child[right];
            if (next != nil) {
                prefetch(next);
                at[still] = next;
                of[still] = of[l];
                ++still;
            }
        }
        live = still;
    }
}

void PointSet::descend(const Point& point, Descent& descent) const
{
    descent.rightTurns = 0;
    descent.depth = 0;
    for (std::uint32_t at = root_; at != nil;) {
        const Node& here = node(at);
        const bool right = !orderedBefore(point, here.point);
        descent.path[descent.depth] = at;
        descent.rightTurns |= std::uint64_t{right} << descent.depth;
        ++descent.depth;
        at = here.child[right];
    }
}

// The search depends on nothing but the stored points, which never change,
// and the links it followed: when those are as they were, so is its end.
bool PointSet::stillLeadsThere(const Descent& descent) const
{
    if (descent.depth == 0)
        return root_ == nil;
    bool same = root_ == descent.path[0];
    for (std::uint32_t d = 0; d < descent.depth; ++d) {
        const std::uint32_t next = d + 1 < descent.depth ? descent.path[d + 1] : nil;
        same &= node(descent.path[d]).child[(descent.rightTurns >> d) & 1] == next;
    }
    return same;
}

// The insertion of std::set: the stored point just before the empty place
// where the search ended is the last node where it turned right. Unless that
// one is before the point, the point meets it.
std::int32_t PointSet::place(const Point& point, Descent& descent)
{
    const std::uint32_t depth = descent.depth;
    if (descent.rightTurns != 0) {
        const std::uint32_t before = descent.path[std::bit_width(descent.rightTurns) - 1];
        if (!orderedBefore(node(before).point, point))
            return static_cast<std::int32_t>(before + 1);
    }

    if (size_ >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("PointSet: too many points");
    const auto index = static_cast<std::uint32_t>(size_);
    if ((index >> chunkBits) == chunks_.size()) {
        chunks_.reserve(chunks_.size() + 1);
        chunks_.push_back(std::make_unique_for_overwrite<Node[]>(chunkSize));
    }
    if ((index & 63) == 0)
        red_.push_back(0);
    node(index) = Node{point, {nil, nil}};
    setRed(index, true);
    if (depth == 0)
        root_ = index;
    else
        node(descent.path[depth - 1]).child[(descent.rightTurns >> (depth - 1)) & 1] = index;
    ++size_;
    descent.path[depth] = index;
    rebalance(descent.path, depth);
    return static_cast<std::int32_t>(index + 1);
}

// The rebalancing of std::set after an insertion, with the path from the
// root in place of parent links. path[depth] is the new node.
void PointSet::rebalance(const std::uint32_t* path, std::size_t depth)
{
    std::size_t i = depth;
    // A red parent is never the root, so there is a grandparent.
    while (i > 0 && red(path[i - 1])) {
        std::uint32_t parent = path[i - 1];
        const std::uint32_t grand = path[i - 2];
        const std::uint32_t above = i >= 3 ? path[i - 3] : nil;
        const bool parentIsLeft = parent == node(grand).child[0];
        const std::uint32_t uncle = node(grand).child[parentIsLeft];
        if (uncle != nil && red(uncle)) {
            setRed(parent, false);
            setRed(uncle, false);
            setRed(grand, true);
            i -= 2;
            continue;
        }
        // The new node on the inner side comes up first.
        if (path[i] == node(parent).child[parentIsLeft]) {
            rotate(parent, grand, parentIsLeft);
            parent = path[i];
        }
        setRed(parent, false);
        setRed(grand, true);
        rotate(grand, above, !parentIsLeft);
        break;
    }
    setRed(root_, false);
}

// Lifts the child on side `up` (0 left, 1 right) of `at` into its place.
void PointSet::rotate(std::uint32_t at, std::uint32_t parent, bool fromRight)
{
    const std::uint32_t up = node(at).child[fromRight];
    node(at).child[fromRight] = node(up).child[!fromRight];
    node(up).child[!fromRight] = at;
    if (parent == nil)
        root_ = up;
    else
        node(parent).child[node(parent).child[1] == at] = up;
}

// Walking the tree in order waits on a cache miss at almost every node, as
// the nodes lie in order of storing. So the walk goes down the top levels
// alone and then walks the subtrees below them side by side, each step
// fetching the node that lane needs next, and copies the points out in
// order: the writing passes then read them one after another.
const std::vector<std::vector<PointSet::Stored>>& PointSet::inOrder() const
{
    // Insertions only add, so runs made at another size are out of date.
    if (sortedSize_ == size_ && !runs_.empty())
        return runs_;
    runs_.clear();
    sortedSize_ = 0;
    std::vector<std::pair<std::uint32_t, std::size_t>> subtrees; // root, its run
    const auto top = [&](auto& self, std::uint32_t at, unsigned depth) -> void {
        if (at == nil)
            return;
        if (depth == splitDepth) {
            subtrees.emplace_back(at, runs_.size());
            runs_.emplace_back().reserve((size_ >> splitDepth) + (size_ >> (splitDepth + 2)));
            return;
        }
        self(self, node(at).child[0], depth + 1);
        runs_.emplace_back(1, Stored{node(at).point, static_cast<std::int32_t>(at + 1)});
        self(self, node(at).child[1], depth + 1);
    };
    top(top, root_, 0);
    walkSideBySide(subtrees);
    sortedSize_ = size_;
    return runs_;
}

void PointSet::walkSideBySide(const std::vector<std::pair<std::uint32_t, std::size_t>>& subtrees) const
{
    struct Lane {
        std::uint32_t stack[maxDepth];
        std::size_t top = 0;
        std::uint32_t at = nil; // the next node to go down into
        std::vector<Stored>* run = nullptr;
    };
    std::vector<Lane> lanes(subtrees.size());
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        lanes[l].at = subtrees[l].first;
        lanes[l].run = &runs_[subtrees[l].second];
        prefetch(lanes[l].at);
    }
    for (std::size_t live = lanes.size(); live > 0;) {
        std::size_t still = 0;
        for (std::size_t l = 0; l < live; ++l) {
            Lane& lane = lanes[l];
            if (lane.at != nil) {
                // Down to the left; the right subtree comes after this node.
                const Node& here = node(lane.at);
                lane.stack[lane.top++] = lane.at;
                lane.at = here.child[0];
                if (lane.at != nil)
                    prefetch(lane.at);
                if (here.child[1] != nil)
                    prefetch(here.child[1]);
            } else if (lane.top > 0) {
                const std::uint32_t visited = lane.stack[--lane.top];
                const Node& here = node(visited);
                lane.run->push_back(Stored{here.point, static_cast<std::int32_t>(visited + 1)});
                lane.at = here.child[1];
            } else {
                continue; // this subtree is done
            }
            if (still != l)
                lanes[still] = lane;
            ++still;
        }
        live = still;
    }
}

void PointSet::clear()
{
    chunks_.clear();
    chunks_.shrink_to_fit();
    red_.clear();
    red_.shrink_to_fit();
    runs_.clear();
    runs_.shrink_to_fit();
    sortedSize_ = 0;
    root_ = nil;
    size_ = 0;
    groupsOneByOne_ = 0;
}
