// What changed between two frames' lists, so that a frame at rest but for a few small things redraws only around them.
// The lists are walked side by side, batch by batch, and a batch that both hold alike quad by quad: a quad that is not
// the same in both, at the same place in the same batch, changes the screen where it lay and where it lies. A batch
// that only one of them holds (a particle's picture come or gone, a light faded to nothing) changes it under each of
// its quads. Lists of one screen differ mostly by a few batches, which a short look ahead finds; what it does not find
// is counted as changed, which is never wrong, only dearer. Only triangles change pixels: a shape marks the stencil for
// what is drawn within it, and each is drawn again where its quads change.
#include "render/DrawList.h"

#include <algorithm>
#include <limits>

namespace {

/// How far ahead in either list a batch that the other lacks is looked for.
constexpr std::size_t kLookAhead = 8;

/// Decoration is kept in finer pieces, so that what moves over it draws only the pieces that it meets.
constexpr float kNearPieces = 2;
constexpr std::size_t kMostPieces = 48;

bool isAlike(const DrawList::Batch& one, const DrawList::Batch& other) {
    return one.texture == other.texture && one.clip == other.clip && one.grey == other.grey &&
           one.shrunk == other.shrunk && one.solid == other.solid && one.coversView == other.coversView &&
           one.clearsWrittenBit == other.clearsWrittenBit && one.ambient == other.ambient;
}

Rect joined(const Rect& one, const Rect& other) {
    const Vec2 low(std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY()));
    const Vec2 high(std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY()));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

Rect boundsOf(std::span<const DrawList::Vertex> vertices) {
    Vec2 low = vertices.front().position, high = low;
    for (const DrawList::Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

/// Quads one by one; a fan, whose triangles do not come in sixes, whole.
std::size_t pieceSize(std::span<const DrawList::Vertex> vertices) {
    return vertices.size() % 6 == 0 ? 6 : std::max<std::size_t>(vertices.size(), 1);
}

void addPieces(std::span<const DrawList::Vertex> vertices, std::vector<Rect>& areas) {
    const std::size_t size = pieceSize(vertices);
    for (std::size_t first = 0; first < vertices.size(); first += size) {
        areas.push_back(boundsOf(vertices.subspan(first, size)));
    }
}

void addChangedPieces(std::span<const DrawList::Vertex> now, std::span<const DrawList::Vertex> before,
                      std::vector<Rect>& areas) {
    const std::size_t size = pieceSize(now);
    if (size != pieceSize(before)) {
        addPieces(now, areas);
        addPieces(before, areas);
        return;
    }
    const std::size_t both = std::min(now.size(), before.size());
    for (std::size_t first = 0; first < both; first += size) {
        const auto one = now.subspan(first, size), other = before.subspan(first, size);
        if (std::ranges::equal(one, other)) continue;
        areas.push_back(boundsOf(one));
        areas.push_back(boundsOf(other));
    }
    addPieces(now.subspan(both), areas);
    addPieces(before.subspan(both), areas);
}

}  // namespace

namespace {

/// Joins the areas that lie nearer each other than `nearness`, looking at each only beside those that it overlaps
/// sideways, in order of their left edges.
void joinNear(std::vector<Rect>& areas, float nearness) {
    const auto near = [nearness](const Rect& one, const Rect& other) {
        return one.minY() - nearness <= other.maxY() && other.minY() - nearness <= one.maxY();
    };
    // Every join makes one area fewer, so this ends.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        std::ranges::sort(areas, {}, &Rect::minX);
        std::vector<bool> gone(areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (gone[i]) continue;
            for (std::size_t j = i + 1; j < areas.size() && areas[j].minX() - nearness <= areas[i].maxX(); ++j) {
                if (gone[j] || !near(areas[i], areas[j])) continue;
                areas[i] = joined(areas[i], areas[j]);
                gone[j] = joinedAny = true;
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (!gone[i]) areas[kept++] = areas[i];
        }
        areas.resize(kept);
    }
}

}  // namespace

std::vector<Rect> DrawList::gathered(std::vector<Rect> areas, float nearness, std::size_t most) {
    std::erase_if(areas, [](const Rect& area) { return !(area.size.width > 0 && area.size.height > 0); });
    joinNear(areas, nearness);
    // Very many areas far apart are joined over wider gaps first, which costs little.
    for (float wider = nearness; areas.size() > std::max<std::size_t>(8 * most, 200);) {
        wider = 2 * wider + 8;
        joinNear(areas, wider);
    }
    // Then those whose join grows least: of all pairs when they are few, else of each and the few that follow it from
    // left to right, which costs less.
    constexpr std::size_t kFew = 100, kNeighbours = 8;
    std::ranges::sort(areas, {}, &Rect::minX);
    while (areas.size() > most) {
        const std::size_t reach = areas.size() > kFew ? kNeighbours : areas.size();
        std::size_t bestI = 0, bestJ = 1;
        float leastGrowth = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size() && j <= i + reach; ++j) {
                const float growth = areaOf(joined(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                if (growth < leastGrowth) leastGrowth = growth, bestI = i, bestJ = j;
            }
        }
        areas[bestI] = joined(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<long>(bestJ));
    }
    return areas;
}

void DrawList::withDecorationOf(const DrawList& decoration, DrawList& into) const {
    std::vector<const Batch*> held;
    if (mView == decoration.mView && mPixelsPerUnit == decoration.mPixelsPerUnit) {
        for (const Batch& batch : decoration.mBatches) {
            if (batch.ambient) held.push_back(&batch);
        }
    }
    into.reset(mView, mPixelsPerUnit);
    std::size_t next = 0;
    for (const Batch& batch : mBatches) {
        // Each batch of decoration is looked for a few ahead in the other's, in order. One that is not found (come, or
        // changed its picture) is taken as it is now, and those passed over (gone) are left out.
        const Batch* taken = &batch;
        const DrawList* from = this;
        for (std::size_t step = 0; batch.ambient && step < kLookAhead && next + step < held.size(); ++step) {
            if (!isAlike(batch, *held[next + step])) continue;
            taken = held[next + step];
            from = &decoration;
            next += step + 1;
            break;
        }
        const std::span vertices = from->getVertices().subspan(static_cast<std::size_t>(taken->firstVertex),
                                                               static_cast<std::size_t>(taken->vertexCount));
        Batch& copy = into.mBatches.emplace_back(*taken);
        copy.firstVertex = static_cast<int>(into.mVertexCount);
        into.mVertexCount += vertices.size();
        if (into.mVertexCount > into.mVertices.size()) into.mVertices.resize(into.mVertexCount * 2);
        std::ranges::copy(vertices, into.mVertices.begin() + copy.firstVertex);
    }
}

DrawList::Changes DrawList::changedAreas(const DrawList& shown) const {
    if (mView != shown.mView || mPixelsPerUnit != shown.mPixelsPerUnit) return {{Rect({}, mView)}, {}};
    const std::vector<Batch>& now = mBatches;
    const std::vector<Batch>& before = shown.mBatches;
    const auto own = [](const DrawList& list, const Batch& batch) {
        return list.getVertices().subspan(static_cast<std::size_t>(batch.firstVertex),
                                          static_cast<std::size_t>(batch.vertexCount));
    };
    /// How many batches of `list` from `from` on come before one alike `batch`; none within the look ahead is -1.
    const auto stepsTo = [](const std::vector<Batch>& list, std::size_t from, const Batch& batch) {
        for (std::size_t step = 1; step <= kLookAhead && from + step < list.size(); ++step) {
            if (isAlike(list[from + step], batch)) return static_cast<long>(step);
        }
        return -1L;
    };

    std::vector<Rect> areas, ambientAreas;
    const auto areasOf = [&](const Batch& batch) -> std::vector<Rect>& { return batch.ambient ? ambientAreas : areas; };
    const auto addNew = [&](std::size_t index) { addPieces(own(*this, now[index]), areasOf(now[index])); };
    const auto addGone = [&](std::size_t index) { addPieces(own(shown, before[index]), areasOf(before[index])); };
    std::size_t i = 0, j = 0;
    while (i < now.size() && j < before.size()) {
        if (isAlike(now[i], before[j])) {
            addChangedPieces(own(*this, now[i]), own(shown, before[j]), areasOf(now[i]));
            ++i, ++j;
            continue;
        }
        const long added = stepsTo(now, i, before[j]);
        const long gone = stepsTo(before, j, now[i]);
        if (added > 0 && (gone < 0 || added <= gone)) {
            for (long step = 0; step < added; ++step) addNew(i++);
        } else if (gone > 0) {
            for (long step = 0; step < gone; ++step) addGone(j++);
        } else {
            addNew(i++);
            addGone(j++);
        }
    }
    for (; i < now.size(); ++i) addNew(i);
    for (; j < before.size(); ++j) addGone(j);
    return {gathered(std::move(areas)), gathered(std::move(ambientAreas), kNearPieces, kMostPieces)};
}
