/*
 * Exercises the path of a picture from a web address to the screen, against a local server with
 * fixed answers. UrlImageLoader looks for a built-in copy or a cached file and otherwise
 * downloads, and the sprites turn the resulting file into a texture. Cached files are named by the
 * MD5 of their address, so a test can plant one in advance. Downloads are answered only while
 * frames run, whereas a local file is answered within the call itself; many checks depend on that
 * difference.
 */
#include <sys/stat.h>

#include "Velko/Classes/cache/FileCache.h"
#include "Velko/Classes/cache/UrlImageLoader.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/RoundUrlSprite.h"
#include "Velko/Classes/widgets/UrlSprite.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Frames.h"
#include "tests/support/TestServer.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;
using namespace testing;

namespace {

/// Writes until the file system's coarse clock tells this file from the one before.
void addNewest(const FileCache& cache, const std::string& name, size_t bytes) {
    // Kept across calls, so that each file is compared with the one added before it. A failed stat
    // leaves the function through ASSERT_EQ, which keeps the loop from running forever.
    static std::pair<time_t, long> newest;
    for (const auto before = newest; newest == before;) {
        files::write(cache.getFullName(name), std::string(bytes, 'x'));
        struct stat status;
        ASSERT_EQ(stat(cache.getFullName(name).c_str(), &status), 0);
        newest = {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
    }
}

TEST(FileCaches, TheOldestFilesGoFirstButNeverTheOneJustAdded) {
    const FileCache cache("cache", 100);
    const auto left = [] { return files::list(files::getWritablePath() + "cache"); };
    // The names are added out of alphabetical order, so that removal by name would not pass for
    // removal by age. Four files of 25 bytes make exactly 100, which is still within the quota.
    for (const char* name : {"d", "a", "c", "b"}) addNewest(cache, name, 25);
    cache.checkQuota();
    EXPECT_THAT(left(), SizeIs(4));

    // The total is now 130: dropping "d" leaves 105, still too much, and dropping "a" leaves 80.
    addNewest(cache, "e", 30);
    cache.checkQuota();
    EXPECT_THAT(left(), ElementsAre("b", "c", "e"));

    addNewest(cache, "huge", 500);
    // The file named in the call is spared although it is older than "e". The newest stays too,
    // even though its 500 bytes exceed the quota alone.
    cache.checkQuota("c");
    EXPECT_THAT(left(), ElementsAre("c", "huge"));
}

class UrlImages : public UiTest {
protected:
    using State = UrlSprite::LoadState;

    UrlImages() {
        server.answer("/wide.png", 200, Image(200, 50).encodePng());
        server.answer("/tall.png", 200, Image(20, 50).encodePng());
        // A success by its status but not a picture, as a login page of a network would answer.
        server.answer("/page.png", 200, "<html>Please sign in</html>");
        server.answer("/gone.png", 404);
    }

    std::string url(const std::string& name) const { return server.getOrigin() + "/" + name + ".png"; }
    std::string cached(const std::string& name) const { return FileCache::getImages().getFullName(md5(url(name))); }
    void load(const std::string& address) {
        // Records the path on success and the word "failed" otherwise, so that one list shows both
        // the number and the outcome of the answers.
        loader->loadUrl(address, [this](bool ok, const std::string& path) { answers.push_back(ok ? path : "failed"); });
    }

    TestServer server;
    UrlImageLoader* loader = UrlImageLoader::getInstance();
    std::vector<std::string> answers;
};

TEST_F(UrlImages, OneDownloadServesAllWhoAskThenAndLater) {
    // The second request joins the download under way. The third, made after the frames, finds the
    // file in the cache and is answered before load returns.
    load(url("wide"));
    load(url("wide"));
    EXPECT_THAT(answers, IsEmpty());
    runFrames();
    load(url("wide"));
    EXPECT_EQ(answers, std::vector(3, files::getWritablePath() + "imgCache/" + md5(url("wide"))));
    EXPECT_EQ(server.count("/wide.png"), 1);
}

TEST_F(UrlImages, AFailureLeavesNothingBehindAndCanBeRetriedFromItsCallback) {
    load("");
    load(url("page"));
    // The retry is made while the failure is being reported, so it must start a new request rather
    // than join the one that is ending. Its answer needs the second frame. This callback records
    // nothing itself, so the three failures are the empty address, the page and the retry.
    loader->loadUrl(url("gone"), [this](bool, const std::string&) { load(url("gone")); });
    runFrames(2);
    EXPECT_EQ(answers, std::vector<std::string>(3, "failed"));
    EXPECT_EQ(server.count("/gone.png"), 2);
    EXPECT_FALSE(files::exists(cached("page")));
}

TEST_F(UrlImages, ABuiltInCopyIsPreferredButOnlyFromItsFolder) {
    writeAsset("copies/wide.png", "picture");
    // This file does exist, one level above the folder, so the empty answer for "../secret" below
    // is not due to its absence.
    writeAsset("secret.png", "picture");
    loader->setBuiltinCache(server.getOrigin(), "copies");
    load(url("wide"));
    EXPECT_THAT(answers, ElementsAre("copies/wide.png"));
    EXPECT_EQ(loader->getBuiltinFile(url("tall")), "");
    EXPECT_EQ(loader->getBuiltinFile(url("../secret")), "");

    // With a callback set, its choice is returned instead of the copy in the folder.
    loader->setBuiltinCacheCallback([](const std::string&) { return "chosen.png"; });
    EXPECT_EQ(loader->getBuiltinFile(url("wide")), "chosen.png");
}

TEST_F(UrlImages, ASpriteFitsOrFillsItsSizeAndFreesItsTextureWithItsLastUser) {
    auto* fitted = make<UrlSprite>(scene, Size(100, 100), url("wide"));
    auto* filled = make<UrlSprite>(scene, Size(100, 100), url("wide"));
    filled->setFill(true);
    // Without a parent nothing holds this sprite once the pool is drained, so its answer arrives
    // for a sprite that no longer exists.
    make<UrlSprite>(nullptr, Size(100, 100), url("wide"));  // Gone before the answer.
    drainAutoreleasePool();
    runFrames();
    EXPECT_EQ(fitted->getState(), State::kLoaded);
    // The picture is 200 by 50 in a box of 100 by 100: fitting takes the smaller ratio, 100 / 200
    // = 0.5, and filling the larger, 100 / 50 = 2.
    EXPECT_EQ(fitted->getScale(), 0.5f);
    EXPECT_EQ(filled->getScale(), 2);

    addFrame("local.png", 25, 25);
    // A placeholder set after loading must not displace the picture, which keeps its size of 200
    // by 50.
    fitted->setPlaceHolder("local.png");
    EXPECT_THAT(fitted->getContentSize(), IsAbout(200, 50));
    fitted->setUrl("local.png");
    EXPECT_EQ(fitted->getScale(), 4);
    // The filled sprite still shows this texture, so it may only go after that one is removed.
    EXPECT_TRUE(TextureCache::get().getTextureForKey(cached("wide")));

    filled->removeFromParent();
    runFrames();
    EXPECT_FALSE(TextureCache::get().getTextureForKey(cached("wide")));
}

TEST_F(UrlImages, TheAnswersForAnEarlierAddressAreIgnored) {
    // With its file already cached, "tall" is answered at once, and the answers for "wide" and
    // "gone" arrive afterwards.
    files::write(cached("tall"), Image(20, 50).encodePng());
    auto* sprite = make<UrlSprite>(scene, Size(100, 100), url("wide"));
    sprite->setUrl(url("gone"));
    sprite->setUrl(url("tall"));
    runFrames(2);
    EXPECT_EQ(sprite->getState(), State::kLoaded);
    EXPECT_EQ(sprite->getUrl(), url("tall"));
    EXPECT_THAT(sprite->getContentSize(), IsAbout(20, 50));
}

TEST_F(UrlImages, ADamagedCacheFileFailsOnceAndIsThenFetchedAnew) {
    files::write(cached("wide"), "damaged");
    addFrame("spinner.png", 10, 10);
    addFrame("failed.png", 10, 10);
    auto* sprite = make<UrlSprite>(scene, Size(100, 100), "");
    sprite->setLoadingImage("spinner.png");
    sprite->setFailedImage("failed.png");
    // The loading image was set first and is child 0; the failed image is child 1.
    const auto visible = [&] {
        return std::pair(sprite->getChildren()[0]->isVisible(), sprite->getChildren()[1]->isVisible());
    };

    sprite->setUrl(url("wide"));
    // The cached file is found and fails to decode within setUrl, so the state changes at once.
    // The spinner still shows, and the mark of failure replaces it only after a while.
    EXPECT_EQ(sprite->getState(), State::kFailed);
    EXPECT_EQ(visible(), std::pair(true, false));
    runSeconds(0.6f);
    EXPECT_EQ(visible(), std::pair(false, true));

    // The mark of a failure that is still on its way must not land on the picture.
    sprite->setState(State::kFailed);
    // The damaged file no longer counts as cached, so this call downloads the picture.
    sprite->setUrl(url("wide"));
    runSeconds(1);
    EXPECT_EQ(sprite->getState(), State::kLoaded);
    EXPECT_EQ(visible(), std::pair(false, false));
}

TEST_F(UrlImages, APictureShownInASmallWindowIsSharpOnceTheWindowGrows) {
    // At half a pixel for each of the picture's, the GPU gets it at half its width and height.
    View& view = *Director::get().getView();
    view.setSurfaceSize({375, 667});
    auto* sprite = make<UrlSprite>(scene, Size(200, 50), url("wide"));
    runFrames();
    ASSERT_EQ(sprite->getState(), State::kLoaded);
    ASSERT_TRUE(drawFrames(2));
    const Texture& texture = *sprite->getTexture();
    // Half the width and half the height make a quarter of the pixels, 100 by 25, which leaves
    // room for smaller levels below the limit of one half.
    EXPECT_LT(texture.getByteSize(), 200u * 50 * Image::kBytesPerPixel / 2);

    view.setSurfaceSize({750, 1334});
    // Finer levels arrive over several frames; the limit of 100 ends the wait if they never do.
    int frames = 0;
    while (texture.getByteSize() < 200u * 50 * Image::kBytesPerPixel && frames++ < 100) ASSERT_TRUE(drawFrames());
    EXPECT_EQ(&texture, sprite->getTexture()) << "the same texture, with its finer levels";
    EXPECT_GE(texture.getByteSize(), 200u * 50 * Image::kBytesPerPixel) << "after " << frames << " frames";
}

TEST_F(UrlImages, ARoundPictureIsReplacedOnlyByOneThatLoaded) {
    addFrame("nobody.png", 10, 10);
    auto* portrait = make<RoundUrlSprite>(scene, Size(96, 96), url("wide"));
    portrait->setPlaceHolder("nobody.png");
    const auto shown = [&] {
        EXPECT_EQ(portrait->getChildrenCount(), 1u);
        return portrait->getChildren()[0]->getChildren()[0]->getWorldBoundingBox();
    };
    // The picture reaches 2 past each edge of the 96 by 96 portrait, which gives a box of 100.
    EXPECT_EQ(shown(), Rect(-2, -2, 100, 100));
    runFrames();
    // At 200 by 50 the picture is scaled by 0.5 to 100 by 25 and centred: (96 - 25) / 2 = 35.5.
    EXPECT_EQ(shown(), Rect(-2, 35.5f, 100, 25));

    // So "gone" fails in its download and "page" on a cached file that is no picture; both must
    // leave the old one in place.
    files::write(cached("page"), "damaged");
    for (const char* name : {"gone", "page"}) {
        portrait->displayUrl(url(name));
        runFrames();
        EXPECT_EQ(shown().size, Size(100, 25));
    }
    portrait->displayUrl(url("tall"));
    runFrames();
    EXPECT_EQ(shown().size, Size(40, 100));
    EXPECT_FALSE(TextureCache::get().getTextureForKey(cached("wide")));
}

TEST_F(UrlImages, ARoundPictureHasOneBorderThatReachesPastItsEdges) {
    addFrame("ring.png", 50, 50);
    auto* portrait = make<RoundUrlSprite>(scene, Size(96, 96), "");
    portrait->setBorderWidth(2);
    portrait->setBorderRes("ring.png");
    portrait->setBorderRes("ring.png");
    // The new width applies to the border already there: 96 + 2 * 27 = 150, starting at -27.
    portrait->setBorderWidth(27);
    ASSERT_EQ(portrait->getChildrenCount(), 1u);
    EXPECT_EQ(portrait->getChildren()[0]->getBoundingBox(), Rect(-27, -27, 150, 150));
}

}  // namespace
