// SPDX-License-Identifier: MIT
#include "drawing/checkpoints.h"

#include <algorithm>

namespace kurvix {

std::size_t Checkpoints::firstFrom(std::size_t position) const
{
    return static_cast<std::size_t>(
        std::ranges::find_if(list_, [position](const Checkpoint& kept) { return kept.position >= position; }) -
        list_.begin());
}

const Checkpoint& Checkpoints::lastUpTo(std::size_t position) const
{
    // Dereferenced without a check against rend(), so the list must hold a checkpoint at or before
    // the position.
    return *std::find_if(list_.rbegin(), list_.rend(),
                         [position](const Checkpoint& kept) { return kept.position <= position; });
}

void Checkpoints::insert(std::size_t at, Checkpoint&& checkpoint)
{
    // With room made first the insert only moves checkpoints, which cannot fail.
    list_.reserve(list_.size() + 1);
    // Counting can throw, so it comes while the list is still unchanged.
    count(checkpoint);
    list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(at), std::move(checkpoint));
}

void Checkpoints::reset(Checkpoint&& start)
{
    list_.clear();
    holders_.clear();
    insert(0, std::move(start));
}

void Checkpoints::erase(std::size_t at)
{
    // Must precede the erase, after which this index names another checkpoint or none.
    uncount(list_[at]);
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(at));
}

void Checkpoints::eraseAfter(std::size_t position)
{
    while (!list_.empty() && list_.back().position > position) {
        uncount(list_.back());
        list_.pop_back();
    }
}

// Counted as a whole or not at all.
void Checkpoints::count(const Checkpoint& checkpoint)
{
    std::vector<const Argb*> counted;
    // With room reserved, each tile incremented is also noted, so the rollback takes back exactly
    // those.
    counted.reserve(checkpoint.picture.tileCount());
    try {
        checkpoint.picture.forEachTile([&](const Argb* tile) {
            ++holders_[tile];
            counted.push_back(tile);
        });
    } catch (...) {
        for (const Argb* tile : counted)
            if (const auto holder = holders_.find(tile); --holder->second == 0)
                holders_.erase(holder);
        throw;
    }
}

void Checkpoints::uncount(const Checkpoint& checkpoint)
{
    checkpoint.picture.forEachTile([this](const Argb* tile) {
        const auto holder = holders_.find(tile);
        if (--holder->second == 0)
            holders_.erase(holder);
    });
}

std::size_t Checkpoints::tilesApartFrom(const Picture& picture) const
{
    // Tiles shared by several checkpoints have one entry: with 10 entries, 7 of them in the
    // picture, 3 are apart.
    std::size_t shared = 0;
    picture.forEachTile([&](const Argb* tile) { shared += holders_.contains(tile) ? 1 : 0; });
    return holders_.size() - shared;
}

void Checkpoints::dropOld(const Picture& shown, const CheckpointLimits& limits, const WorkBetween& workBetween)
{
    const std::size_t budget = std::max(shown.tileCount() / 4, limits.smallestTileBudget);
    // With five checkpoints only indexes 1 and 2 can go; with three or fewer, none.
    for (std::size_t i = 1; i + 2 < size() && (size() > limits.mostCheckpoints || tilesApartFrom(shown) > budget);) {
        // After an erase the next checkpoint moves into i, so i stays and the widened gap from i -
        // 1 is measured again. Otherwise i moves on, and the loop may end with the limits still
        // passed.
        if (workBetween(list_[i - 1].position, list_[i + 1].position) <= limits.replayWorkBudget)
            erase(i);
        else
            ++i;
    }
}

}  // namespace kurvix
