/*
 * Groups a city's buildings by block and decides which locked plots go up for sale. Offers pass
 * through a check that the plot is still locked, so open, advance and catchUp can be repeated
 * without touching what is already for sale or built.
 */
#include "game/city/scene/CityBlocks.h"

#include <algorithm>
#include <span>

#include "game/city/map/Building.h"

namespace {

constexpr int kGroupSize = 3;

bool holdsUpOthers(const Building* building) {
    return !building->isSpecial() && !building->isAtMaxLevel();
}

void offer(Building* building) {
    if (building->getLevel() == Building::kLocked) building->unlock();
}

}  // namespace

void CityBlocks::add(Building* building) {
    Block& block = _blocks[building->getBlockId()];
    // Inserting at the upper bound keeps the block sorted by id, which the grouping in advance
    // relies on.
    block.insert(std::ranges::upper_bound(block, building->getBuildingId(), {}, &Building::getBuildingId), building);
}

const CityBlocks::Block& CityBlocks::get(int blockId) const {
    static const Block kNone;
    const auto block = _blocks.find(blockId);
    return block == _blocks.end() ? kNone : block->second;
}

void CityBlocks::open(int blockId) const {
    for (Building* building : get(blockId)) {
        if (building->getBuildingId() < kGroupSize || building->isSpecial()) offer(building);
    }
}

void CityBlocks::advance(int blockId) const {
    const std::span<Building* const> block = get(blockId);
    bool groupIsDue = true;
    // Seven buildings form groups of 3, 3 and 1 by their place in the block. Fountains take up
    // places too, but are not offered here.
    for (size_t start = 0; start < block.size(); start += kGroupSize) {
        const auto group = block.subspan(start, std::min<size_t>(kGroupSize, block.size() - start));
        for (Building* building : group) {
            if (groupIsDue && !building->isSpecial()) offer(building);
        }
        // Looks at this group alone, so a finished group makes the next one due whatever the state
        // of those before it.
        groupIsDue = std::ranges::none_of(group, holdsUpOthers);
    }
    if (std::ranges::none_of(block, holdsUpOthers)) open(blockId + 1);
}

void CityBlocks::catchUp() const {
    for (const auto& [id, block] : _blocks) {
        // Blocks without a finished building are skipped, because advance would put the first
        // group of an untouched block up for sale.
        if (std::ranges::any_of(block, &Building::isAtMaxLevel)) advance(id);
    }
}

bool CityBlocks::isCleared(int blockId) const {
    // Fountains count here, so the next block can open before this one is cleared. An id without
    // buildings counts as cleared.
    return std::ranges::all_of(get(blockId), &Building::isAtMaxLevel);
}

bool CityBlocks::areAllCleared() const {
    return std::ranges::all_of(_blocks, [this](const auto& block) { return isCleared(block.first); });
}

Building* CityBlocks::findFirstUnfinished() const {
    for (const auto& [id, block] : _blocks) {
        if (const auto building = std::ranges::find_if(block, holdsUpOthers); building != block.end()) return *building;
    }
    return nullptr;
}

std::vector<engine::Vec2> CityBlocks::getFinishedPositionsAround(const Building& building) const {
    std::vector<engine::Vec2> positions;
    for (const Building* other : get(building.getBlockId())) {
        if (other != &building && other->isAtMaxLevel()) positions.push_back(other->getPosition());
    }
    return positions;
}
