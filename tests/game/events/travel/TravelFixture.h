#pragma once

#include "Velko/Classes/util/Digest.h"
#include "engine/render/Image.h"
#include "game/events/travel/TravelEventManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TestServer.h"
#include "tests/support/ZipBuilder.h"

/// A server with a small chain: event 1 has four pieces, 2 has four and a car, and 3 has nine. Puzzle ids are 100 more
/// than the index. The manager is made by the first `travel()`.
class TravelFixture : public PlayerFixture {
protected:
    static constexpr int kCoins = 70;
    static constexpr int kCarId = 30002;

    TravelFixture() {
        java.setConfig("Travel_entry", 1);
        java.setConfig("Travel_start_index", 1);
        java.setConfig("Travel_reward_level", std::string("2,30"));
        engine::files::createDirectories(_content + "event");
        for (int index = 1; index <= 3; ++index) publish(index, filesOf(index));
    }

    static TravelEventManager& travel() { return *TravelEventManager::shared(); }

    /// Lets the downloads that have been asked for run to their end.
    static void download() {
        travel();
        test::runSeconds(1);
    }

    /// Event n's picture is 8n pixels square.
    static test::ZipEntries filesOf(int index) {
        const std::string picture = engine::Image(8 * index, 8 * index).encodePng();
        const engine::Json config{{"location", " Place " + std::to_string(index) + " , Land"},
                                  {"pieces", index == 3 ? 9 : 5},
                                  {"reward", {{"coin", kCoins}}}};
        test::ZipEntries entries{{"config.json", config.dump()}, {"pic.webp", picture}};
        if (index == 2) {
            entries.insert(
                entries.end(),
                {{"skin/config.json", R"({"id": 30000})"}, {"skin/car.png", picture}, {"skin/theme_bg.png", picture}});
        }
        return entries;
    }

    /// The server announces the zip's true digest, unless it is given another.
    void publish(int index, const test::ZipEntries& entries, const std::string& md5 = {}) {
        const std::string file = "event/" + std::to_string(index) + ".zip";
        test::writeZip(_content + file, entries);
        _chain[index - 1] = {
            {"id", 100 + index}, {"file", file}, {"md5", md5.empty() ? orrin::computeFileMD5(_content + file) : md5}};
        engine::files::write(_content + "travel.json", engine::Json{{"events", _chain}}.dump());
    }

    /// As an earlier launch left them.
    static void storePostcards(const char* records, int finishIndex) {
        engine::files::write(dataPath("event_achi"), engine::toMsgPack({{"achievents", engine::Json::parse(records)}}));
        Settings::set(Settings::kEventFinishIndex, finishIndex);
    }
    static engine::Json storedPostcards() {
        return engine::tryParseMsgPack(engine::files::read(dataPath("event_achi"))).value()["achievents"];
    }

    /// Starts the current event, grants that many pieces, and lets the next event arrive.
    static void collect(int pieces) {
        download();
        travel().checkEventBegin();
        for (int i = 0; i < pieces; ++i) travel().finishPiece(true);
        download();
    }

    static int activeIndex() { return travel().getActiveEvent() ? travel().getActiveEvent()->getId() : 0; }

private:
    const std::string _content = dataPath("content/");
    engine::Json _chain;

protected:
    test::TestServer server{_content};
};
