#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/JsonFwd.h"

/// One event of the travel chain: a zip on the server with a postcard's picture, its configuration and perhaps a skin.
class TravelEvent : public engine::Ref {
public:
    /// How far the current event has come. The numbers are stored.
    enum class State {
        kNone = 0,
        kUnpackFailed = 1,
        kReady = 3,
        kStarted = 4,   ///< Won levels count.
        kFinished = 5,  ///< And the next one is not here yet.
    };
    using Callback = std::function<void(bool ok)>;

    explicit TravelEvent(int index) : index(index) {}

    int getId() const { return index; }
    int getCoinReward() const { return coinReward; }
    std::string getZipFilePath() const;

    /// Reads the unpacked files. What they do not say stays as it was.
    void loadConfigs();

    /// Gets the zip onto the device and checks its digest. Answers once: within the call when it is there already.
    void loadAsset(Callback callback);
    static bool isValidAsset(const std::string& path, const std::string& md5);
    /// The smaller, the sooner the player needs it.
    int downloadPriority() const;

    /// Its place in the chain, from 1.
    const int index;
    /// The index when the event has a skin.
    int themeId = -1;
    /// 9 or 4.
    int pieces = 9;
    /// The server's id of the event.
    int puzzleId = 0;
    /// The zip's digest, in Base64.
    std::string md5;
    /// The zip's URL.
    std::string resource;
    /// "Paris, France".
    std::string location;
    /// For the finished postcard; none when the bundle asks for less than one coin.
    int coinReward = 100;

private:
    void loadAsset();
    bool checkDownload(bool arrived, double seconds) const;

    bool _loading = false;
    std::vector<Callback> _waiting;
};

/// Reads the server's record of an event.
void from_json(const engine::Json& record, TravelEvent& event);
