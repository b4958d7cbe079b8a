/*
 * Translates type numbers into names and picks the picture of an empty plot. Both name lists are
 * read by position through lookUp, with object types first shifted down by kFirst. Because
 * position is identity, a new name belongs at the end of its list, together with a higher kCount
 * or kEnd.
 */
#include "game/city/model/CityTypes.h"

#include <algorithm>
#include <array>
#include <span>

namespace BuildingFunctions {
namespace {

// Maps and pictures go by these numbers and names; art/city/catalogue.py has the same two lists.
// clang-format off
constexpr std::string_view kBuildingNames[] = {
    "apartment", "gas", "hamburg", "house_blue", "house_cyan", "house_red", "house_yellow", "residential_blue",
    "residential_green", "residential_orange", "residential_red", "shop", "villa", "gym", "hotel", "office",
    "apartment_2", "community_blue", "community_red", "community_yellow", "football", "supermarket", "tower", "bar",
    "wooden_house_red", "wooden_house_yellow", "wooden_house_blue", "seaside_shop", "food_store", "thatched_cottage",
    "build_fountain", "build_fountain_2", "seaside_shop_2", "cinema", "cake_shop", "beverage_store", "lighthouse",
    "barber_shop", "gazebo", "desert_hotel", "desert_dwellings1", "desert_dwellings2", "temple", "desert_store",
    "stall", "dining_room", "shrine", "hospital", "bakery", "bookstore", "house_italy_yellow", "house_italy_green",
    "house_italy_purple", "house_italy_yellow_middle", "house_italy_orange_middle", "house_italy_red_middle", "bank",
    "bell_tower", "coffee", "italy_hotel", "gift_shop", "spire_room_1", "spire_room_2",
};

// Entry n belongs to kFirst + n. The people fill entries 0 to 39, so kLastPerson is
// "men_10_right", and "animal_1" at 46 matches kAnimal1. A name inserted ahead of these would
// shift them away from their enum values.
constexpr std::string_view kObjectNames[] = {
    "men_1_back", "men_1_front", "men_1_left", "men_1_right", "men_2_back", "men_2_front", "men_2_left", "men_2_right",
    "men_3_back", "men_3_front", "men_3_left", "men_3_right", "men_4_back", "men_4_front", "men_4_left", "men_4_right",
    "men_5_back", "men_5_front", "men_5_left", "men_5_right", "men_6_back", "men_6_front", "men_6_left", "men_6_right",
    "men_7_back", "men_7_front", "men_7_left", "men_7_right", "men_8_back", "men_8_front", "men_8_left", "men_8_right",
    "men_9_back", "men_9_front", "men_9_left", "men_9_right", "men_10_back", "men_10_front", "men_10_left",
    "men_10_right", "cloud_0", "cloud_1", "cloud_2", "shadow_0", "shadow_1", "shadow_2", "animal_1", "animal_2",
    "bone_1", "bone_2", "cactus_1", "cactus_2", "cactus_3", "chair", "fountain_1", "img_stone_1", "img_stone_2",
    "img_tube", "island_tree_1", "island_tree_2", "light_1", "light_2", "light_3", "light_4", "object_island_1",
    "object_island_2", "object_island_3", "object_island_4", "object_island_5", "object_island_6", "object_island_7",
    "object_island_8", "object_island_9", "object_island_10", "object_island_11", "object_island_12",
    "object_island_13", "plant_1", "plant_2", "tauren", "trash", "tree_1", "tree_2", "tree_3", "tree_4", "tree_5",
    "tree_6", "tree_7", "tree_8", "tree_9", "tree_10", "tree_11", "tree_12", "tree_13", "ashcan_0", "billboard_0",
    "billboard_1", "billboard_2", "billboard_3", "billboard_4", "billboard_5", "billboard_6", "boat_0", "boat_1",
    "carpet_0", "carpet_1", "carpet_2", "carpet_3", "chair_0", "chair_1", "chair_2", "chair_3", "light_5", "mail_0",
    "potted_plant_0", "potted_plant_1", "potted_plant_2", "potted_plant_3", "potted_plant_4", "potted_plant_5",
    "trolley_0", "trolley_1", "trolley_2", "vending_0", "vending_1", "vending_2", "vending_3", "wooden_bridge_0",
    "cactus_4", "cactus_5", "palm_tree_0", "palm_tree_1", "stone_pillar_0", "stone_pillar_1", "stone_pillar_2",
};
// clang-format on

static_assert(std::ssize(kBuildingNames) == static_cast<int>(BuildingType::kCount));
// kEnd is one past the last type: 135 names cover kFirst to kFirst + 134. The check catches a
// wrong length, but not a changed order.
static_assert(std::ssize(kObjectNames) == static_cast<int>(ObjectType::kEnd) - static_cast<int>(ObjectType::kFirst));

// Places in kBuildingNames: hotel, football, supermarket, bar and shrine.
constexpr std::array kOnLargePlots{14, 20, 21, 23, 46};
// Places in the same list, from apartment at 0 to bookstore at 49, with both fountains at 30 and
// 31.
constexpr std::array kOnMediumPlots{0, 12, 16, 28, 30, 31, 37, 39, 45, 47, 48, 49};

// The index is signed and wide so that a negative one arrives as such and is turned down by the
// first test.
std::string_view lookUp(std::span<const std::string_view> names, long long index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

}  // namespace

std::string_view getBuildingName(BuildingType type) {
    return lookUp(kBuildingNames, static_cast<int>(type));
}

std::string_view getObjectName(ObjectType type) {
    // Widened before the subtraction, which could overflow an int for a very low number. Type
    // 65581 gives 46, "animal_1"; a building's number such as 14 gives -65521 and so an empty
    // name.
    return lookUp(kObjectNames, static_cast<long long>(type) - static_cast<int>(ObjectType::kFirst));
}

// The digit in the file name does not follow the size: large plots use 1, medium ones 2. A type in
// neither list, even an unknown number, gets 0.
std::string_view getBuildingLockedRes(BuildingType type) {
    if (std::ranges::count(kOnLargePlots, static_cast<int>(type))) return "img_ground_locked_1.png";
    if (std::ranges::count(kOnMediumPlots, static_cast<int>(type))) return "img_ground_locked_2.png";
    return "img_ground_locked_0.png";
}

}  // namespace BuildingFunctions
