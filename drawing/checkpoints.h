// SPDX-License-Identifier: MIT
#pragma once

// The moments undo replays from, and which of them go when they hold too
// much: the store knows the pictures' tiles and the work between its
// moments, not the form that made them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "drawing/record.h"
#include "input/panel.h"
#include "plot/picture.h"

namespace kurvix {

// A moment of the drawing, after the first `position` steps.
struct Checkpoint {
    std::size_t position;
    PictureContent picture;
    Panel::Snapshot panel;
    std::int32_t unitLength;
    RecordedInputs recorded;
};

// When the checkpoints hold too much: past `mostCheckpoints`, or while the
// tiles they alone keep pass a quarter of the picture shown (or
// `smallestTileBudget`). None goes whose going would leave more than
// `replayWorkBudget` to replay between its neighbours.
struct CheckpointLimits {
    std::size_t mostCheckpoints;
    std::size_t smallestTileBudget;
    std::uint64_t replayWorkBudget;
};

// The checkpoints in the order of their positions, and how many of them hold
// each tile: the tiles they alone keep are then counted against the picture
// shown, once, instead of looking through every checkpoint each time one is
// kept or dropped.
class Checkpoints {
public:
    // The picture's work the steps from one position to another asked for.
    using WorkBetween = std::function<std::uint64_t(std::size_t from, std::size_t to)>;

    std::size_t size() const { return list_.size(); }
    const Checkpoint& operator[](std::size_t i) const { return list_[i]; }
    const Checkpoint& front() const { return list_.front(); }
    const Checkpoint& back() const { return list_.back(); }
    // The first at or after `position`, or size().
    std::size_t firstFrom(std::size_t position) const;
    // The last at or before `position`; the start always is.
    const Checkpoint& lastUpTo(std::size_t position) const;

    // When memory runs short the checkpoints stay as they were.
    void insert(std::size_t at, Checkpoint&& checkpoint);
    void reset(Checkpoint&& start);
    void erase(std::size_t at);
    void eraseAfter(std::size_t position);

    // The tiles held by checkpoints and not by `picture`.
    std::size_t tilesApartFrom(const Picture& picture) const;

    // The oldest go first, but never the start nor the two last: undoing the
    // last commands stays quick, older ones replay from further back, but
    // never more than a replay's budget.
    void dropOld(const Picture& shown, const CheckpointLimits& limits, const WorkBetween& workBetween);

private:
    void count(const Checkpoint& checkpoint);
    void uncount(const Checkpoint& checkpoint);
    std::vector<Checkpoint> list_;
    std::unordered_map<const Argb*, std::size_t> holders_;
};

}  // namespace kurvix
