#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// Level number to puzzle id.
using LevelPuzzles = std::map<int, int>;

/// An A/B test as it concerns this player: while it runs, some levels of its range get other puzzles.
class Experiment : public engine::Ref {
public:
    /// Stored as numbers. An experiment only ever moves forward through them.
    enum class State { kNew, kReady, kRunning, kFinished };

    /// 0 when the experiment leaves the level alone.
    int getPuzzleId(int level) const {
        const auto found = levelPuzzles.find(level);
        return found == levelPuzzles.end() ? 0 : found->second;
    }

    std::vector<int> getPuzzleIds() const {
        std::vector<int> ids;
        for (const auto& [level, puzzleId] : levelPuzzles) ids.push_back(puzzleId);
        return ids;
    }

    bool covers(int level) const { return start <= level && level <= end; }

    int id = 0;
    int start = 0;  ///< The first level, counted from 1.
    int end = 0;    ///< The last level.
    State state = State::kNew;
    std::string name;
    std::string groupName;
    LevelPuzzles levelPuzzles;
};

using Experiments = std::vector<engine::RefPtr<Experiment>>;
