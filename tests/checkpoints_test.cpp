// SPDX-License-Identifier: MIT
// The checkpoint store without a form: which checkpoints go when there are
// too many, when the tiles they alone keep pass their budget, and which stay
// because their going would leave more than a replay's work between two.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "drawing/checkpoints.h"

namespace kurvix::testing {
namespace {

constexpr std::uint64_t kNoWorkLimit = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kNoTileLimit = std::numeric_limits<std::size_t>::max();

Checkpoint checkpointAt(std::size_t position, PictureContent picture)
{
    return {position, std::move(picture), Panel().snapshot(), 20, {}};
}

std::vector<std::size_t> positionsOf(const Checkpoints& checkpoints)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        positions.push_back(checkpoints[i].position);
    return positions;
}

// Ten steps of ten units each, with a checkpoint after every one.
struct TenSteps {
    Picture picture;
    Checkpoints checkpoints;

    TenSteps()
    {
        picture.setClientSize({64, 64});
        checkpoints.reset(checkpointAt(0, PictureContent()));
        for (std::size_t position = 1; position < 10; ++position)
            checkpoints.insert(position, checkpointAt(position, picture.content()));
    }
    void dropOld(const CheckpointLimits& limits)
    {
        checkpoints.dropOld(picture, limits, [](std::size_t from, std::size_t to) { return 10 * (to - from); });
    }
};

TEST(CheckpointStore, TheOldestGoButNeverTheStartNorTheLastTwo)
{
    struct Case {
        const char* what;
        CheckpointLimits limits;
        std::vector<std::size_t> kept;
    } const cases[] = {
        {"within the limits", {10, kNoTileLimit, kNoWorkLimit}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"four at most", {4, kNoTileLimit, kNoWorkLimit}, {0, 7, 8, 9}},
        {"one at most", {1, kNoTileLimit, kNoWorkLimit}, {0, 8, 9}},
        {"no gap of more than two steps' work", {1, kNoTileLimit, 20}, {0, 2, 4, 6, 8, 9}},
        {"a step's work is more than the budget", {1, kNoTileLimit, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TenSteps session;
        session.dropOld(test.limits);
        EXPECT_EQ(positionsOf(session.checkpoints), test.kept);
    }
}

// Each checkpoint holds the four tiles of a picture drawn over since: the
// oldest go until the tiles they alone keep are within the budget.
TEST(CheckpointStore, GoWhileTheTilesTheyAloneKeepPassTheBudget)
{
    Picture picture;
    picture.setClientSize({64, 64});
    Checkpoints checkpoints;
    checkpoints.reset(checkpointAt(0, PictureContent()));
    for (std::size_t position = 1; position <= 5; ++position) {
        picture.fillRect(0, 0, 64, 64, position % 2 == 0 ? Color::Red : Color::Navy);
        checkpoints.insert(position, checkpointAt(position, picture.content()));
    }
    picture.fillRect(0, 0, 64, 64, Color::Yellow);
    ASSERT_EQ(picture.tileCount(), 4U);
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 5 * 4U);

    checkpoints.dropOld(picture, {100, 8, kNoWorkLimit}, [](std::size_t, std::size_t) { return 0; });
    EXPECT_EQ(positionsOf(checkpoints), (std::vector<std::size_t>{0, 4, 5}));
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 2 * 4U);
}

// The count of holders follows a checkpoint's going, whichever way it goes.
TEST(CheckpointStore, CountTheTilesOnlyTheyHoldAsTheyGo)
{
    Picture picture;
    picture.setClientSize({64, 64});
    Checkpoints checkpoints;
    checkpoints.reset(checkpointAt(0, PictureContent()));
    picture.fillRect(0, 0, 64, 64, Color::Navy);
    checkpoints.insert(1, checkpointAt(1, picture.content()));
    checkpoints.insert(2, checkpointAt(2, picture.content()));
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 0U);  // the picture shares them
    picture.fillRect(0, 0, 32, 32, Color::Red);
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 1U);  // held twice, counted once
    checkpoints.erase(1);
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 1U);
    checkpoints.eraseAfter(0);
    EXPECT_EQ(checkpoints.tilesApartFrom(picture), 0U);
    EXPECT_EQ(positionsOf(checkpoints), std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace kurvix::testing
