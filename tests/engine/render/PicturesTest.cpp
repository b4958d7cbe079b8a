/*
 * Pictures are followed here from encoded bytes through the caches to pixels in a rendered frame,
 * with colours compared as small letter grids. The helpers first build inputs (encoded images, PNG
 * files with a density, baked levels) in the writable folder, then draw nodes and read the result
 * back. The upload tests play one frame after another against the open GL device, so texture and
 * device state carries over between frames. Caches, the screen scale and the decoding-ahead switch
 * are shared by the whole process, so tests that change the scale or the switch set it back at
 * their end, and entries under a reused name are removed first.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "engine/io/Files.h"
#include "engine/render/BakedLevels.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/LayerColor.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;
using namespace std::string_literals;
using test::Art;

namespace {

/// A red picture of 3 x 2 as WebP: lossless, lossy, and lossy with alpha.
constexpr const char* kWebpFiles[] = {
    "524946461c000000574542505650384c0f0000002f024000000710fd8ffe0722a2ff0100",
    "524946463800000057454250565038202c0000009001009d012a0300020002c04c25a00274ba00039800feee431fee6c738b"
    "7057ff6d0fff5a1ffeb43fe94000",
    "524946465a00000057454250565038580a00000010000000020000010000414c50480700000000fffffffffffa0056503820"
    "2c0000009001009d012a0300020002c04c25a00274ba00039800feee431fee6c738b7057ff6d0fff5a1ffeb43fe94000",
};

// Takes two digits at a time, so "52" becomes the byte 0x52. The length should be even: a lone
// last digit would be read as a byte of its own. std::stoi throws on text that does not start with
// a hex digit.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

/// A PNG whose text says that it has `density` pixels a design pixel.
std::string pngOfDensity(const Image& image, int density) {
    // A PNG opens with a signature of 8 bytes and an IHDR chunk of 25: length 4, type 4, data 13,
    // checksum 4. The new chunk goes in straight after these, ahead of the pixel data.
    constexpr size_t kAfterHeader = 33;
    // The s suffix keeps the zero byte that parts a tEXt keyword from its text; as a plain C
    // string the literal would end there.
    std::string chunk = "tEXtdensity\0"s + std::to_string(density);
    // A PNG length field counts the data alone, without the 4 bytes of the type. For density 2 the
    // chunk holds 13 bytes here, so the field says 9. Only its lowest byte is filled in, which
    // limits the data to 255 bytes.
    const std::string length = "\0\0\0"s + char(chunk.size() - 4);
    // The checksum covers type and data but not the length, so it is taken before anything else is
    // joined to the chunk.
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()));
    // PNG stores numbers with the highest byte first.
    for (const int shift : {24, 16, 8, 0}) chunk += char(checksum >> shift);
    return image.encodePng().insert(kAfterHeader, length + chunk);
}

// Each letter becomes 2 x 2 texels and the density is 2, so a letter measures one design pixel:
// {"RGB"} is 6 x 2 texels and 3 x 1 in size.
std::string pngOfDensityTwo(const Art& art) {
    return pngOfDensity(test::toImage(art, 2), 2);
}

// Returns the name, so that a call can stand inside Sprite::create or addImage. The check is
// EXPECT_TRUE because the fatal ASSERT macros work only in functions that return void; after a
// failed write the test runs on with the failure recorded.
std::string writeAsset(const std::string& name, std::string_view content) {
    files::addSearchPath(files::getWritablePath(), /*front=*/true);
    EXPECT_TRUE(files::write(files::getWritablePath() + name, content));
    return name;
}

// Moves the anchor to the corner so that the sprite fills a target of its own size exactly. The
// sprite keeps that anchor afterwards.
Art look(Sprite* sprite) {
    sprite->setAnchorPoint({});
    return test::toArt(test::render(sprite, sprite->getContentSize()));
}

TEST(Image, ReadsEachFormatAndRefusesItCutShort) {
    const Image red = test::toImage({"RRR", "RRR"});
    std::vector<std::string> encodings{red.encodePng(), red.encodeJpeg()};
    for (const char* hex : kWebpFiles) encodings.push_back(fromHex(hex));

    for (const std::string& encoded : encodings) {
        Image image;
        ASSERT_TRUE(image.initWithImageData(encoded)) << encoded.substr(0, 16);
        EXPECT_EQ(test::toArt(image), (Art{"RRR", "RRR"}));
        // Each proper prefix is tried, from the empty string to one byte short of the whole. The
        // header reader must therefore notice missing data far behind the header itself, not only
        // a damaged start.
        for (size_t length = 0; length < encoded.size(); ++length) {
            ASSERT_FALSE(ImageHeader::read(encoded.substr(0, length))) << length;
        }
    }
    // Offset 16 is the highest byte of the IHDR width, after the signature, the chunk length and
    // the type. The width of 3 becomes 0x7F000003, over two thousand million pixels.
    EXPECT_FALSE(ImageHeader::read(red.encodePng().replace(16, 1, "\x7F"))) << "an absurd width";
}

TEST(Image, CropsAndSavesByItsName) {
    Image image = test::toImage({"RGB", "K.G"}, 16);
    // The picture is 48 x 32, so a rectangle 99 wide from x = 16 reaches past the right edge. Only
    // the part inside counts, and the two right columns remain.
    image.crop({16, 0, 99, 32});
    // The extension picks the format, whatever its case. JPEG has no alpha, so the transparent
    // cell comes back white there and stays clear in the PNG.
    for (const auto& [name, expected] : {std::pair("a.png", Art{"GB", ".G"}), {"a.JPG", {"GB", "WG"}}}) {
        Image saved;
        ASSERT_TRUE(image.saveToFile(files::getWritablePath() + name));
        ASSERT_TRUE(saved.initWithImageFile(files::getWritablePath() + name));
        EXPECT_EQ(test::toArt(saved, 16), expected);
    }
}

TEST(TextureCache, SharesLazilyAndNeverHarmsASprite) {
    TextureCache& cache = TextureCache::get();
    Sprite* sprite = Sprite::create(writeAsset("dense.png", pngOfDensityTwo({"RGB"})));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 1));
    // The full path and the short name lead to the same entry, so no second texture is made.
    EXPECT_EQ(cache.addImage(files::fullPath("dense.png")), sprite->getTexture());
    // One reference is the cache's and one the sprite's, which is why the sprite can still draw
    // once the cache has let go.
    EXPECT_EQ(sprite->getTexture()->getReferenceCount(), 2u);
    EXPECT_FALSE(sprite->getTexture()->isUploaded());

    cache.removeTextureForKey("dense.png");
    EXPECT_FALSE(cache.getTextureForKey("dense.png"));
    // With both the cache entry and the file gone before the first draw, the pixels can come only
    // from what the texture itself holds.
    files::remove(files::fullPath("dense.png"));
    EXPECT_EQ(look(sprite), (Art{"RGB"}));

    const size_t drawn = cache.getTotalBytes();
    sprite->setTexture(nullptr);
    // 6 x 2 texels of 4 bytes make 48 bytes, the least that must be freed. The cache had already
    // forgotten this texture, so its total also counts those that live on only because a sprite
    // holds them.
    EXPECT_GE(drawn - cache.getTotalBytes(), 6u * 2 * 4);

    // A missing file and a file that is no picture both give a null sprite.
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_FALSE(Sprite::create(writeAsset("error.png", "<html>Not found</html>")));
}

TEST(TextureCache, DropsOnlyWhatNobodyHoldsOrHasAskedForLately) {
    TextureCache& cache = TextureCache::get();
    for (const char* name : {"held.png", "again.png", "once.png"}) {
        cache.addImage(writeAsset(name, test::toImage({"G"}).encodePng()));
    }
    const RefPtr<Texture> held = cache.getTextureForKey("held.png");
    // Nothing goes in this first sweep, as all three were asked for just before. It does use up
    // those requests, so the next sweep drops what has been neither held nor asked for since.
    cache.removeIdleTextures();
    // Looking a texture up does not count as asking for it: "once.png" is looked up here and still
    // goes in the second sweep, while addImage saves "again.png".
    EXPECT_TRUE(cache.getTextureForKey("once.png"));

    cache.addImage("again.png");
    cache.removeIdleTextures();
    EXPECT_TRUE(cache.getTextureForKey("held.png"));
    EXPECT_TRUE(cache.getTextureForKey("again.png"));
    EXPECT_FALSE(cache.getTextureForKey("once.png"));
}

TEST(TextureCache, LoadsInTheBackground) {
    test::showScene();
    writeAsset("late.png", test::toImage({"G"}).encodePng());
    std::vector<RefPtr<Texture>> answers;
    // The callback runs in a later frame and writes to `answers` by reference, so that vector has
    // to outlive the frames run below.
    const auto ask = [&](const char* file) {
        TextureCache::get().addImageAsync(file, [&](Texture* texture) { answers.push_back(texture); });
    };
    for (const char* file : {"late.png", "late.png", "absent.png"}) ask(file);
    EXPECT_TRUE(answers.empty());
    test::runFrames();
    // The picture is cached by now, yet its answer also waits for a frame, so a caller need not
    // expect the callback inside its own call.
    ask("late.png");
    EXPECT_EQ(answers.size(), 3u);
    test::runFrames();

    Texture* texture = TextureCache::get().getTextureForKey("late.png");
    // Answers come in the order of the requests. Two requests for one file share a texture, and a
    // file that is absent answers with null instead of staying silent.
    EXPECT_EQ(answers, (std::vector<RefPtr<Texture>>{texture, texture, nullptr, texture}));
    EXPECT_EQ(look(Sprite::createWithTexture(texture)), (Art{"G"}));
}

/// Plays what the node draws into a target of its size, as a frame on screen does, with `uploadMs` for uploads.
class Frames {
public:
    explicit Frames(Size size) : _size(size), _target(Texture::makeTarget(int(size.width), int(size.height), 1)) {}

    // The draw list is built anew for each call, but uploads begun in one call go on in the next.
    // Blue marks whatever was not drawn, so a picture left out reads as 'B'.
    Image play(Node& node, double uploadMs) {
        Renderer renderer;
        renderer.begin(_size, {0, 0, _target->getPixelsWide(), _target->getPixelsHigh()});
        node.visit(renderer, {});
        GlDevice& device = *GlDevice::open();
        device.play(renderer.getDrawList(), _target, Color4B(0, 0, 255, 255), uploadMs);
        return device.read(*_target);
    }

private:
    Size _size;
    RefPtr<Texture> _target;
};

TEST(Uploads, AFrameWaitsForNoPictureAndGetsItInSlicesOverTheNextOnes) {
    // Large enough for its upload to take several slices.
    constexpr int kSide = 512, kCell = kSide / 2;
    const Art art{"RG", "GR"};
    Sprite* sprite = Sprite::create(writeAsset("large.png", test::toImage(art, kCell).encodePng()));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({});
    Texture* texture = sprite->getTexture();
    Frames frames({kSide, kSide});

    EXPECT_EQ(test::toArt(frames.play(*sprite, kFrameUploadMs), kCell), (Art{"BB", "BB"}))
        << "left out, not waited for";
    // Decoding is finished here, so that the loop below counts only the frames that uploading
    // takes.
    texture->waitUntilDecoded();
    int lists = 1;
    // `lists` equals the number of frames played since decoding, the current one included. The
    // loop ends only by its break; past 100 frames the picture would still be blue and fail the
    // comparison, so a stuck upload cannot hang the test.
    for (Image drawn = frames.play(*sprite, 0);; drawn = frames.play(*sprite, 0), ++lists) {
        if (texture->isDrawable() || lists > 100) {
            EXPECT_EQ(test::toArt(drawn, kCell), art) << "drawn in the list that finished it";
            break;
        }
        EXPECT_EQ(test::toArt(drawn, kCell), (Art{"BB", "BB"})) << "shown only when whole";
    }
    EXPECT_GT(lists, 4) << "a budget of nothing still uploads a slice a list";

    // Decoded ahead, it is uploaded before it is ever drawn. Without that allowed, nothing is asked for.
    View view({kSide, kSide});
    Director::get().setView(view);
    Sprite* later = Sprite::createWithTexture(Texture::fromImage(test::toImage({"G"}, kSide)));
    later->setAnchorPoint({});
    EXPECT_TRUE(arePicturesReady(*later));
    setDecodingAhead(true);
    EXPECT_FALSE(arePicturesReady(*later));
    decodeAhead(*later);
    later->getTexture()->waitUntilDecoded();
    // The frames draw `sprite`, not `later`: a picture decoded ahead is uploaded from the budget
    // of frames that do not show it.
    for (int i = 0; i < 100 && !later->getTexture()->isDrawable(); ++i) frames.play(*sprite, kFrameUploadMs);
    EXPECT_TRUE(arePicturesReady(*later));
    // A budget of nothing is enough, for the upload was complete before this first draw.
    EXPECT_EQ(test::toArt(frames.play(*later, 0), kSide), (Art{"G"}));
    setDecodingAhead(false);

    // Nothing has decoded or uploaded this picture yet. With kUploadAll the frame waits for both
    // and shows it at once.
    Sprite* whole = Sprite::createWithTexture(Texture::fromImage(test::toImage({"R"}, kSide)));
    whole->setAnchorPoint({});
    EXPECT_EQ(test::toArt(frames.play(*whole, GlDevice::kUploadAll), kSide), (Art{"R"}));
}

TEST(Uploads, AnInvertedClipWhoseStencilIsLeftOutCoversAllOfItsArea) {
    // The stencil's solid area would keep the cover off the floor there, but only the stencil's picture shows it.
    Sprite* stencil = Sprite::create(writeAsset("iris.png", test::toImage({"W"}, 2).encodePng()));
    ASSERT_TRUE(stencil);
    stencil->setAnchorPoint({});
    // Positions count upwards from the bottom while the letter grids start at the top, so the 2 x
    // 2 stencil shows in the third and fourth letters of the last two rows.
    stencil->setPosition(2, 0);
    ClippingNode* iris = ClippingNode::create(stencil);
    iris->setInverted(true);
    iris->setSolidArea({{}, stencil->getContentSize()});
    iris->addChild(LayerColor::create(kWhite, {8, 4}));
    Node* root = Node::create();
    root->addChild(LayerColor::create({255, 0, 0, 255}, {8, 4}));
    root->addChild(iris);
    Frames frames({8, 4});

    // The first frame does not wait for the stencil's picture. The cover must then be whole, with
    // no red gap where the solid area says the stencil will be.
    EXPECT_EQ(test::toArt(frames.play(*root, kFrameUploadMs)), (Art{"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"}));
    stencil->getTexture()->waitUntilDecoded();
    EXPECT_EQ(test::toArt(frames.play(*root, GlDevice::kUploadAll)),
              (Art{"WWWWWWWW", "WWWWWWWW", "WWRRWWWW", "WWRRWWWW"}));
}

TEST(Uploads, ALargePictureGetsItsStorageBetweenFramesOnceTheProgramOffersThat) {
    constexpr int kLarge = 1024, kSmall = 256;  // 4 MB and a sixteenth of that.
    const auto make = [](int side, const Art& art) {
        Sprite* sprite = Sprite::createWithTexture(Texture::fromImage(test::toImage(art, side)));
        sprite->setAnchorPoint({});
        return sprite;
    };
    Sprite* large = make(kLarge, {"G"});
    Sprite* small = make(kSmall, {"R"});
    Frames frames({kLarge, kLarge});
    GlDevice& device = *GlDevice::open();
    // The call itself is the offer: in budgeted frames after it, a large texture waits for the
    // next such call to get its storage.
    device.allocateBetweenFrames();  // Nothing waits yet.

    for (Sprite* sprite : {large, small}) frames.play(*sprite, kFrameUploadMs);
    large->getTexture()->waitUntilDecoded();
    small->getTexture()->waitUntilDecoded();
    // A budget of a second rules out time as the reason; the large picture is decoded and lacks
    // only its storage.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(test::toArt(frames.play(*large, 1000), kLarge), (Art{"B"})) << "a generous budget, and still waiting";
    }
    for (int i = 0; i < 100 && !small->getTexture()->isDrawable(); ++i) frames.play(*small, kFrameUploadMs);
    EXPECT_TRUE(small->getTexture()->isDrawable()) << "a small one does not wait";

    // By now frames have asked for the large texture, so this call has something to allocate. The
    // frames after it only fill in the texels.
    device.allocateBetweenFrames();
    for (int i = 0; i < 100 && !large->getTexture()->isDrawable(); ++i) frames.play(*large, kFrameUploadMs);
    EXPECT_EQ(test::toArt(frames.play(*large, 0), kLarge), (Art{"G"}));

    Sprite* whole = make(kLarge, {"R"});
    // No call between frames comes before this one, so a frame that uploads everything makes the
    // storage itself.
    EXPECT_EQ(test::toArt(frames.play(*whole, GlDevice::kUploadAll), kLarge), (Art{"R"})) << "a frame that waits";
}

TEST(Uploads, APictureKeepsNoFinerLevelThanItsScreenSamples) {
    // 32 x 32 texels at a density of 4: 8 x 8 design pixels, drawn at their size into as many pixels.
    const Art art{"RG", "BW"};
    constexpr int kCell = 16, kDensity = 4, kDrawnCell = kCell / kDensity;
    struct Case {
        const char* what;
        float scale;
        bool keepsEveryLevel;
        bool decodedBeforeTheScreenWasKnown;
        int side;  ///< Of the finest level on the GPU, in texels.
    };
    // The finest level kept is the smallest whose side covers 8 design pixels times the scale: 8
    // for scale 1, 16 for scale 2, and 16 again for 1.1, since 8.8 pixels need more than 8 texels.
    // Scale 0 stands for a screen not yet known and keeps all 32.
    const Case cases[] = {
        {"before any frame", 0, false, false, 32},
        {"a screen of scale 1", 1, false, false, 8},
        {"a screen of scale 2", 2, false, false, 16},
        {"a screen a little larger than the design", 1.1f, false, false, 16},
        {"drawn larger than itself", 1, true, false, 32},
        {"decoded before the first frame", 1, false, true, 8},
    };
    for (const Case& each : cases) {
        Texture::setScreenScale(each.decodedBeforeTheScreenWasKnown ? 0 : each.scale);
        const RefPtr<Texture> texture = Texture::fromImage(test::toImage(art, kCell, kDensity));
        if (each.keepsEveryLevel) texture->keepEveryLevel();
        // Decoding runs under the scale set above, and the frame under the one set next. In the
        // last case these differ, so the finer levels have to be dropped after decoding.
        texture->decode();
        Texture::setScreenScale(each.scale);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({});
        Frames frames(sprite->getContentSize());
        EXPECT_EQ(test::toArt(frames.play(*sprite, GlDevice::kUploadAll), kDrawnCell), art) << each.what;

        // Its levels below the finest take a third of that again, or less.
        const size_t finest = size_t(each.side) * each.side;
        const size_t texels = texture->getByteSize() / Image::kBytesPerPixel;
        // Each level has a quarter of the texels of the one before, so a full chain stays below
        // 4/3 of its finest. For side 8 that is 64 + 16 + 4 + 1 = 85, and 85 * 3 = 255 is within
        // 64 * 4 = 256.
        EXPECT_TRUE(texels >= finest && texels * 3 <= finest * 4) << each.what << ": " << texels << " texels";
    }
    // The scale outlives the test, so it goes back to unknown for those that follow.
    Texture::setScreenScale(0);
}

TEST(Uploads, APictureUploadedForASmallerScreenGetsTheLevelsThatALargerOneSamples) {
    // Texel-wide stripes at a density of 4: on a screen of scale 1 the GPU has a quarter of their width, which blurs
    // them into one colour; drawn four times larger on a screen of scale 4, each texel is a pixel again.
    constexpr int kSide = 32, kDensity = 4;
    std::string row;
    for (int i = 0; i < kSide; ++i) row += i % 2 ? 'G' : 'R';
    const Art stripes(kSide, row);
    // A mixture of red and green matches no letter and reads as '?'.
    const Art blurred(kSide, std::string(kSide, '?'));
    const auto finestSide = [](const Texture& texture) {
        const double texels = double(texture.getByteSize() / Image::kBytesPerPixel);
        // Works back from the whole chain: 85 texels give 63.75, whose root of 7.98 rounds to 8.
        // Rounding is needed because the chain falls just short of 4/3.
        return int(std::lround(std::sqrt(texels * 3 / 4)));  // The levels below it take a third of it again.
    };
    GlDevice& device = *GlDevice::open();

    for (const double uploadMs : {kFrameUploadMs, GlDevice::kUploadAll}) {
        const std::string what = uploadMs == GlDevice::kUploadAll ? "a frame that waits" : "frames with a budget";
        Texture::setScreenScale(1);
        Sprite* sprite = Sprite::create(writeAsset("stripes.png", pngOfDensity(test::toImage(stripes), kDensity)));
        ASSERT_TRUE(sprite);
        TextureCache::get().removeTextureForKey("stripes.png");  // Each case has a picture of its own.
        sprite->setAnchorPoint({});
        // Enlarges 8 design pixels to 32 on the target. The choice of levels follows the screen's
        // scale and not the sprite's, so the GPU still gets only the 8 texel side.
        sprite->setScale(kDensity);
        Texture& texture = *sprite->getTexture();
        Frames frames({kSide, kSide});
        EXPECT_EQ(test::toArt(frames.play(*sprite, GlDevice::kUploadAll)), blurred) << what;
        EXPECT_EQ(finestSide(texture), kSide / kDensity) << what;

        Texture::setScreenScale(kDensity);
        const size_t leftOut = device.getPicturesLeftOut();
        int lists = 1;
        // `lists` counts the frames played at the new scale. Each must show either the old blur or
        // the finished stripes, and the limit of 200 ends a wait for levels that do not arrive.
        for (Image drawn = frames.play(*sprite, uploadMs); test::toArt(drawn) != stripes && lists < 200; ++lists) {
            ASSERT_EQ(test::toArt(drawn), blurred) << what << ": drawn as it was until the finer levels are whole";
            drawn = frames.play(*sprite, uploadMs);
        }
        EXPECT_EQ(device.getPicturesLeftOut(), leftOut) << what << ": never left out meanwhile";
        EXPECT_EQ(finestSide(texture), kSide) << what;
        if (uploadMs == GlDevice::kUploadAll) {
            EXPECT_EQ(lists, 1) << what;
        }

        Texture::setScreenScale(1);
        EXPECT_EQ(test::toArt(frames.play(*sprite, uploadMs)), stripes) << what << ": shrinking drops nothing";
    }

    // A file that has since given way to another picture leaves the texture as it was.
    Texture::setScreenScale(1);
    Sprite* sprite = Sprite::create(writeAsset("replaced.png", pngOfDensity(test::toImage(stripes), kDensity)));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({});
    sprite->setScale(kDensity);
    Frames frames({kSide, kSide});
    frames.play(*sprite, GlDevice::kUploadAll);
    // The new file has 16 x 16 texels where the texture was made from 32 x 32, so its levels
    // cannot belong to the old ones. Any white in the frames below would show that they had been
    // mixed in.
    writeAsset("replaced.png", pngOfDensity(test::toImage({"W"}, kSide / 2), kDensity));
    Texture::setScreenScale(kDensity);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(test::toArt(frames.play(*sprite, kFrameUploadMs)), blurred);
    EXPECT_EQ(test::toArt(frames.play(*sprite, GlDevice::kUploadAll)), blurred);
    EXPECT_EQ(finestSide(*sprite->getTexture()), kSide / kDensity);
    Texture::setScreenScale(0);
}

/// A levels file as the baker writes it for a picture: `count` levels, each halved from the one before.
std::string bakeLevels(Image level, int count, std::string_view magic = "PMLEVELS") {
    // The levels are stored premultiplied. The image came in by value, so the caller's own stays
    // as it was and can be baked again.
    premultiplyAlpha(level);
    std::string bytes(magic);
    const auto add = [&bytes](uint32_t field) {
        // Lowest byte first, unlike the fields of the PNG chunk above.
        for (const int shift : {0, 8, 16, 24}) bytes += char(field >> shift);
    };
    const float density = level.getDensity();
    uint32_t densityBits = 0;
    // Copies the float's bits unchanged into an integer, so it can be written like the other
    // fields; a cast would convert the value instead.
    std::memcpy(&densityBits, &density, sizeof density);
    for (const uint32_t field : {uint32_t(level.getWidth()), uint32_t(level.getHeight()), uint32_t(count), densityBits})
        add(field);
    // Each level is written before it is halved. For 16 x 16 and five levels the sides are 16, 8,
    // 4, 2 and 1, which is 341 texels or 1364 bytes after a header of 24.
    for (int i = 0; i < count; ++i, level = halve(level)) {
        bytes.append(reinterpret_cast<const char*>(level.getData().data()), level.getData().size());
    }
    return bytes;
}

TEST(BakedLevels, APictureDrawsThoseBakedBesideItAndItsOwnFileWhereTheyDoNotFitIt) {
    // The file is red and its baked levels green, so that the frame tells which were read. 16 x 16 texels at a density
    // of 2 have five levels, down to a single texel.
    constexpr int kCell = 8, kDensity = 2, kLevels = 5;
    const Art file{"RR", "RR"}, baked{"GG", "GG"};
    const Image levels = test::toImage(baked, kCell, kDensity);
    const std::string whole = bakeLevels(levels, kLevels);
    struct Case {
        const char* what;
        std::string levels;
        const Art& drawn;
    };
    // Each refused file is wrong in one respect. The one of another size, for example, is 8 x 8
    // with four levels, a complete chain for that size, so only its size can give it away.
    const Case cases[] = {
        {"baked whole", whole, baked},
        {"cut short", whole.substr(0, whole.size() - 1), file},
        {"with too few levels", bakeLevels(levels, kLevels - 2), file},
        {"for another size", bakeLevels(test::toImage(baked, kCell / 2, kDensity), kLevels - 1), file},
        {"for another density", bakeLevels(test::toImage(baked, kCell, 1), kLevels), file},
        {"in another format", bakeLevels(levels, kLevels, "PNGLEVEL"), file},
    };
    // Before the first frame every level is read; on a screen of scale 1, all but the finest.
    for (const float scale : {0.f, 1.f}) {
        Texture::setScreenScale(scale);
        for (const Case& each : cases) {
            // Without this the sprite would get the texture of the case before, and the files
            // written next would go unread.
            TextureCache::get().removeTextureForKey("baked.png");
            writeAsset("baked.png", pngOfDensity(test::toImage(file, kCell), kDensity));
            writeAsset("baked.png"s + BakedLevels::kSuffix, each.levels);
            Sprite* sprite = Sprite::create("baked.png");
            ASSERT_TRUE(sprite);
            sprite->setAnchorPoint({});
            EXPECT_EQ(test::toArt(test::render(sprite, sprite->getContentSize()), kCell / kDensity), each.drawn)
                << each.what << " at scale " << scale;
        }
    }
    Texture::setScreenScale(0);
}

TEST(SpriteFrameCache, RestoresTrimmedFramesAndTheirMesh) {
    // A sheet of 6 x 4 texels at density 2, whose lower right 4 x 2 texels hold the red and green
    // of the frame.
    writeAsset("sheets/toys.png", pngOfDensityTwo({"KKK", "KRG"}));
    // A file with the same name as the frame. While the sheet is loaded the name means the frame;
    // once its frames are removed it means this white picture.
    writeAsset("ball.png", test::toImage({"W"}).encodePng());
    writeAsset("sheets/toys.plist", R"(<plist><dict>
        <key>texture</key><string>toys.png</string>
        <key>frames</key><dict><key>ball.png</key><dict>
            <key>rect</key><string>2 2 4 2</string>
            <key>sourceSize</key><string>6 6</string>
            <key>trim</key><string>2 0</string>
            <key>vertices</key><string>2 0 6 0 6 2</string>
            <key>triangles</key><string>0 1 2</string>
        </dict></dict></dict></plist>)");
    SpriteFrameCache& frames = SpriteFrameCache::get();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/toys.plist"));
    Sprite* sprite = Sprite::create("ball.png");
    // The plist counts texels from the top left, the mesh design pixels from the bottom left. The
    // source is 6 texels or 3 design pixels high, so the texel point 6 2 becomes x = 6 / 2 = 3 and
    // y = 3 - 2 / 2 = 2.
    EXPECT_EQ(sprite->getMesh().vertices, (std::vector<Vec2>{{1, 3}, {3, 3}, {3, 2}}));

    TextureCache::get().removeTextureForKey("sheets/toys.png");
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/toys.plist"));
    // The sprite still holds the sheet's texture, so loading the sheet again finds that one and
    // puts it back in the cache rather than making a copy.
    EXPECT_EQ(TextureCache::get().getTextureForKey("sheets/toys.png"), sprite->getTexture());

    frames.removeSpriteFramesFromFile("sheets/toys.plist");
    // Removing the frames takes nothing from a sprite already made. Its trimmed part sits one
    // design pixel from the left in the top row of the full 3 x 3 size.
    EXPECT_EQ(look(sprite), (Art{".RG", "...", "..."}));
    sprite->setFlippedX(true);
    EXPECT_EQ(look(sprite), (Art{"GR.", "...", "..."}));
    // Flipping mirrors within the full width of 3 and not within the trimmed part, so x = 1
    // becomes 3 - 1 = 2.
    EXPECT_EQ(sprite->getMesh().vertices.front(), Vec2(2, 3));
    EXPECT_EQ(look(Sprite::create("ball.png")), (Art{"W"})) << "the file, once the frame has gone";

    // Well-formed XML is not enough: a plist whose root is an array is refused.
    EXPECT_FALSE(frames.addSpriteFramesWithFile(writeAsset("bad.plist", "<plist><array/></plist>")));
}

}  // namespace
