#pragma once

#include <ctime>
#include <functional>
#include <vector>

#include "engine/io/JsonFwd.h"

/// `n` players whose total scores lie around `mean`.
struct QuantileData {
    int mean = 0;
    int n = 0;
};

/// Tells what share of all players scored below a total score, from a distribution that the server publishes daily and
/// that is kept for offline use. Main thread only.
class QuantileManager {
public:
    static QuantileManager* shared();

    QuantileManager() { loadData(); }

    /// Fetches the distribution, unless that was done today. `done` hears whether a new one came; it may be empty.
    void loadQuantile(const std::function<void(bool)>& done);
    /// Does nothing while an earlier upload is unanswered.
    void uploadScore(int score);
    /// Installs a built-in {"buckets": [...]}, only if no distribution was ever loaded.
    void setDefaultConfig(const engine::Json& config);

    /// From 0 to 0.999; -1 without a distribution.
    float getMyRank(int score);
    float calculateRank(int score);

    /// Whether the distribution was fetched today.
    bool freqCtrl() const;
    void loadData();
    void saveData() const;

private:
    std::vector<QuantileData> _buckets;  ///< Ascending by mean.
    float _rank = 0;
    bool _uploading = false;
    std::time_t _loadTime = 0;
};
