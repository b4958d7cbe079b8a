#include <gmock/gmock.h>

#include <future>

#include "Velko/Classes/services/QuantileManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TaskQueue.h"
#include "game/events/EventRecord.h"
#include "game/level/store/PlayHistory.h"
#include "tests/support/Relaunch.h"

using namespace engine;

namespace {

/// What a later launch reads of a store's file, decoded.
Json atRelaunch(const std::string& name) {
    return tryParseMsgPack(asBytes(test::readAtRelaunch(files::getWritablePath() + name).value_or("")))
        .value_or(Json());
}

TEST(SavedOnReturn, AStoreThatSavesIsSafeFromAKillWhileTheIoQueueIsBusy) {
    // A bundle being unpacked, or a package being checked, holds the queue for seconds on a slow phone.
    std::promise<void> unpacked;
    TaskQueue::io().post([done = unpacked.get_future().share()] { done.wait(); });

    EventRecord rush("hoursRush");
    rush.setState(2);
    rush.save();
    PlayHistory history;
    history.saveStageIndex(3, 0, 41);
    QuantileManager quantiles;
    quantiles.setDefaultConfig({{"buckets", Json::array({{{"mean", 10}, {"n", 7}}})}});
    quantiles.saveData();

    // The state writes have a thread of their own, which the io queue does not hold up.
    files::writeUnwrittenStates();
    EXPECT_EQ(opt<int>(atRelaunch("hoursRush"), "st"), 2);
    EXPECT_FALSE(atRelaunch("history").empty());
    EXPECT_EQ(member(atRelaunch("quantileData"), "buckets").size(), 1u);
    unpacked.set_value();
    TaskQueue::io().drain();
}

}  // namespace
