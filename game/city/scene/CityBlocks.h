#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"

class Building;

/// A city's buildings by block, and the rules by which they come up for sale: three at a time within a block, and
/// block after block. Fountains open with their block and hold up nothing but its reward.
class CityBlocks {
public:
    /// In the order of their ids. The map owns them.
    using Block = std::vector<Building*>;

    void add(Building* building);
    const std::map<int, Block>& getAll() const { return _blocks; }
    /// Empty for an id that has no buildings.
    const Block& get(int blockId) const;

    /// Puts a block's first three buildings and its fountains up for sale.
    void open(int blockId) const;
    /// Opens what a building at its top level may have earned, in its block and in the next.
    void advance(int blockId) const;
    /// Opens all that the stored levels have earned. They can be ahead of the rules after a crash or a cloud merge.
    void catchUp() const;

    bool isCleared(int blockId) const;
    bool areAllCleared() const;
    /// Fountains are passed over. Null when only they, or nothing, are left.
    Building* findFirstUnfinished() const;
    /// Where the finished neighbours of a building stand.
    std::vector<engine::Vec2> getFinishedPositionsAround(const Building& building) const;

private:
    std::map<int, Block> _blocks;
};
