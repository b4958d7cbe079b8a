/*
 * Covers the city manager's list of cities, the sheets its pictures come from, the names it gives
 * those pictures and its pointer to the city on show. Faulty data is put in by replacing assets
 * before the code reads it. The point-in-polygon test at the end needs no game at all.
 */
#include <algorithm>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/city/map/PointInPolygon.h"
#include "game/city/scene/CitySheets.h"
#include "tests/game/city/CityFixture.h"

using namespace engine;

namespace {

using Cities = test::CityTest;

TEST_F(Cities, TheCurrentAndTheNextFollowTheStoredName) {
    const struct {
        // An empty name means the first city. The last city has no next one, and an unknown name
        // falls back to the first city but offers no next.
        const char *stored, *current, *next;
    } cases[] = {{"", "1", "2"}, {"3", "3", "4"}, {"4", "4", ""}, {"Atlantis", "1", ""}};
    for (const auto& [stored, current, next] : cases) {
        Settings::set(Settings::kCurrentCity, stored);
        EXPECT_EQ(manager().getCurrentCityInfo().name, current) << stored;
        EXPECT_EQ(manager().getNextCityInfo().name, next) << stored;
    }
}

TEST_F(Cities, FaultyEntriesKeepTheirDefaultsAndACityWithoutFilesStillOpens) {
    replaceAsset("res/building/cities.json",
                 R"({"cities": [{"name": "1", "resDir": "nowhere/", "w": "wide"}, {"name": 7}]})");
    // Both entries are kept, although one has a width that is text and the other a name that is a
    // number.
    ASSERT_EQ(manager().getCitiesInfo().size(), 2u);
    // The width is not a number and the height is absent, so the default size stands.
    EXPECT_EQ(manager().getCurrentCityInfo().size, Size(83, 160));
    EXPECT_EQ(manager().getNextCityInfo().name, "");
    EXPECT_EQ(manager().getUnfinishedCityInfo().name, "");

    visit();
    test::tapAt({375, 667});
    // Without its files the city has nothing left to build, so it counts as cleared.
    EXPECT_TRUE(city().cityCleared());

    // The entry without a name is a card that leads nowhere, although its place is open.
    takeMissing();
    test::tap(find("btn_cityList"));
    test::runSeconds(1);
    test::tapAt({375, 880});
    EXPECT_EQ(count<orrin::DialogBase>(), 1);
    // The card without a name asks for no picture, so the one report is about the first city's.
    EXPECT_THAT(takeMissing(), testing::ElementsAre("nowhere/img_city.png"));
}

TEST_F(Cities, ABuildingsSceneryAppearsWithItAndUnknownIdsAreSkipped) {
    replaceAsset(manager().getCurrentCityInfo().getPath("map.json"),
                 R"({"objects": [{"id": 4, "type": 65535}], "buildings": [{"children": [99, -1, 4]}]})");
    visit();
    // Object 4 is a child of the unbuilt plot and stays hidden until the upgrade. The ids 99 and
    // -1 in the same list match no object and are passed over.
    EXPECT_FALSE(city().getSceneObject(4)->isVisible());
    building(0, 0).upgrade();
    EXPECT_TRUE(city().getSceneObject(4)->isVisible());
}

TEST_F(Cities, TheSheetsComeOneAStepAndStayForTheNextCityWhichLetsGoOfThePicturesThatItDoesNotDraw) {
    const auto sheet = [](const char* name) { return std::string("res/building/") + name; };
    const auto loaded = [&](const char* name) {
        return SpriteFrameCache::get().isSpriteFramesWithFileLoaded(sheet(name) + ".plist");
    };
    const auto picture = [&](const char* name) { return TextureCache::get().getTextureForKey(sheet(name) + ".png"); };
    const std::vector<std::string>& sheets = manager().getSheets();
    // Starts at 1 because the call that returns true adds a sheet as well. With two sheets the
    // calls give false, then true, and steps ends at 2.
    size_t steps = 1;
    while (!addNextCitySheet()) ++steps;
    EXPECT_EQ(steps, sheets.size());
    EXPECT_TRUE(loaded("building-0") && loaded("city"));
    addCitySheets();
    // With every sheet present there is nothing to add, and the step reports that it is done.
    EXPECT_TRUE(addNextCitySheet());

    // The last city drew from two sheets, and the next one draws from one of them.
    const RefPtr<SpriteFrame> drawn =
        SpriteFrameCache::get().getSpriteFrameByName(BuildingManager::getBuildingSurface(BuildingType::kFootball, 0));
    ASSERT_TRUE(drawn);
    // The frame held above keeps this texture in use, which is what saves its sheet from being let
    // go.
    Texture* kept = drawn->getTexture();
    const char* other = picture("city") == kept ? "building-0" : "city";
    // Both pictures are decoded before anything is let go, so a later undecoded one must be a
    // fresh texture.
    picture(other)->waitUntilDecoded();
    kept->waitUntilDecoded();
    // A weak pointer, because a strong one would itself keep the picture in use.
    const WeakPtr<Texture> gone = picture(other);
    EXPECT_TRUE(letGoOfASheetNotInUse());
    EXPECT_FALSE(letGoOfASheetNotInUse()) << "one a step, and none that is drawn";
    EXPECT_EQ(drawn->getTexture(), kept);
    EXPECT_TRUE(std::ranges::any_of(sheets, [&](const std::string& name) {
        return TextureCache::get().getTextureForKey(name + ".png") == kept;
    })) << "what is drawn stays";
    EXPECT_FALSE(gone) << "what is not drawn goes";
    EXPECT_TRUE(loaded("building-0") && loaded("city")) << "and its frames stay";
    ASSERT_TRUE(picture(other));
    // The old texture is gone, yet the key has one again: a replacement that has not been decoded,
    // so the frames still have something to refer to.
    EXPECT_FALSE(picture(other)->isDecoded());

    releaseCitySheets();
    EXPECT_FALSE(loaded("building-0"));
}

TEST_F(Cities, EveryTypeHasItsPicturesAndNoOtherNumberHasAny) {
    addCitySheets();
    const auto frame = [](const std::string& name) { return SpriteFrameCache::get().getSpriteFrameByName(name); };
    for (int number = 0; number < static_cast<int>(BuildingType::kCount); ++number) {
        const auto type = static_cast<BuildingType>(number);
        // The empty plot sets the width that every level's picture must share.
        const SpriteFrame* plot = frame(BuildingManager::getBuildingSurface(type, Building::kForSale));
        ASSERT_TRUE(plot);
        // Runs up to and including the top level, since level 0 is already a finished picture.
        for (int level = 0; level <= BuildingManager::getBuildingMaxLevel(type); ++level) {
            const std::string name = BuildingManager::getBuildingSurface(type, level);
            ASSERT_TRUE(frame(name)) << name;
            EXPECT_EQ(frame(name)->getOriginalSize().width, plot->getOriginalSize().width)
                << name << " misses its plot";
        }
    }
    for (int type = static_cast<int>(ObjectType::kFirst); type < static_cast<int>(ObjectType::kEnd); ++type) {
        EXPECT_TRUE(frame(BuildingManager::getObjectSurface(static_cast<ObjectType>(type)))) << type;
    }
    // The number goes straight into the name, while a type outside the enum's range gives an empty
    // one.
    EXPECT_EQ(BuildingManager::getBuildingSurface(BuildingType::kFootball, 9), "building/football_9.png");
    EXPECT_EQ(BuildingManager::getBuildingSurface(BuildingType::kCount, 0), "");
    EXPECT_EQ(BuildingManager::getObjectSurface(static_cast<ObjectType>(65534)), "");
    EXPECT_EQ(BuildingManager::getObjectSurface(ObjectType::kEnd), "");
}

TEST_F(Cities, ALeavingSceneDoesNotTakeItsSuccessorsPlaceWithIt) {
    visit();
    const WeakPtr<City> first = &city();
    // The second city is created while the first still runs. Whatever the first does on leaving
    // must therefore not clear the manager's pointer to the second.
    visit();
    EXPECT_FALSE(first);
    EXPECT_EQ(manager().getCity(), Director::get().getRunningScene());

    test::showScene();
    test::runFrames();
    EXPECT_FALSE(manager().getCity());
    // With no city on show the answer is false, not a read through a null pointer.
    EXPECT_FALSE(manager().cityCleared());
}

TEST(PointInPolygon, CountsEdgesAsInsideAndVerticesOnTheRayOnce) {
    // A triangle with a notch cut up to (4, 2) from below. The first point is repeated to close
    // the outline.
    const Vec2 arrow[] = {{0, 0}, {4, 2}, {8, 0}, {4, 8}, {0, 0}};
    // (2, 1) lies on the edge from (0, 0) to (4, 2), and (4, 8) is the tip itself.
    for (const Vec2 inside : {Vec2(4, 5), {5, 2}, {2, 1}, {4, 8}}) EXPECT_TRUE(Point_In_Polygon_2D(inside, arrow));
    // At height 2 the outline is crossed at x = 1 and x = 7 and touched at the notch. Counting
    // that touch as one more crossing would make three and put (9, 2) inside. (4, 1) lies in the
    // notch, and (9, 8) is level with the tip.
    for (const Vec2 outside : {Vec2(4, 1), {9, 2}, {9, 8}, {4, 0}}) EXPECT_FALSE(Point_In_Polygon_2D(outside, arrow));
    // A single point has no edges, so not even that point is inside.
    EXPECT_FALSE(Point_In_Polygon_2D({0, 0}, std::span(arrow).first(1)));
}

}  // namespace
