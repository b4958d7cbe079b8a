#pragma once

#include <string_view>

/// A place in the table of building names. Only the types that the rules single out have names of their own.
enum class BuildingType : int {
    kHotel = 14,
    kFootball = 20,
    kSupermarket = 21,
    kTower = 22,
    kBar = 23,
    kFountain = 30,
    kFountain2 = 31,
    kCount = 63,
};

/// A piece of scenery: `kFirst` plus a place in the table of object names.
enum class ObjectType : int {
    kFirst = 65535,
    kLastPerson = kFirst + 39,
    kAnimal1 = kFirst + 46,
    kAnimal2 = kFirst + 47,
    kEnd = kFirst + 135,
};

namespace BuildingFunctions {

// These answer an empty name for a number that is no type.
std::string_view getBuildingName(BuildingType type);
std::string_view getObjectName(ObjectType type);

/// The picture of the empty plot that fits the type, without its folder.
std::string_view getBuildingLockedRes(BuildingType type);

}  // namespace BuildingFunctions
