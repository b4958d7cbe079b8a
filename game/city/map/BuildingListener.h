#pragma once

class Building;

class BuildingListener {
public:
    virtual ~BuildingListener() = default;
    /// The building now shows its new level.
    virtual void onBuildingUpgrade(const Building& building) = 0;
};
