#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>

#include "Velko/Classes/util/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/level/store/PkgInfo.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Frames.h"
#include "tests/support/ZipBuilder.h"

namespace test {

/// Small packages of one-ball levels in place of the built-in ones. A level is known by its id.
class PackageFixture : public testing::Test {
protected:
    using Ids = std::vector<int>;

    /// A chunk lists this id like any other, but its entry is rubbish.
    static constexpr int kBrokenId = 666;

    PackageFixture() {
        engine::files::addSearchPath(assets, true);
        showScene();
    }

    static Ids range(int first, int count) {
        Ids ids(count);
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    }

    static std::string packed(const engine::Json& value) {
        return std::string(engine::asText(engine::toMsgPack(value)));
    }

    /// A level of one ball, unless `levels` holds another map for its id.
    Resource writeChunk(const std::string& folder, const Ids& ids) const {
        ZipEntries entries = {{"index", packed({{"p", listing ? listing(ids) : ids}})}};
        const std::string level = packed(engine::Json::parse(R"({"b": [{"n": 1, "min": 9, "max": 12}]})"));
        for (const int id : ids) {
            const auto special = levels.find(id);
            entries.emplace_back("p" + std::to_string(id), special != levels.end() ? packed(special->second)
                                                           : id == kBrokenId       ? "\xc1"
                                                                                   : level);
        }

        const std::string draft = folder + "draft";
        engine::files::createDirectories(folder);
        writeZip(draft, entries);
        const Resource chunk{static_cast<int>(engine::files::size(draft)), orrin::computeFileMD5(draft), {}};
        engine::files::rename(draft, folder + md5(chunk.md5));
        return chunk;
    }

    PkgInfo writePackage(const std::string& folder, int build, const std::vector<Ids>& chunks) const {
        PkgInfo meta{build, static_cast<int>(chunks[0].size()), "v", {}, {}};
        for (const Ids& ids : chunks) meta.download.push_back(writeChunk(folder, ids));
        meta.resources = meta.download;
        engine::files::write(folder + "data.meta", packed(meta));
        return meta;
    }

    std::map<int, engine::Json> levels;
    /// What a chunk's index lists, when not its ids; the chunk holds the levels of its ids all the same.
    std::function<Ids(const Ids&)> listing;
    FakeJava java;
    const std::string writable = engine::files::getWritablePath();
    const std::string assets = writable + "test-assets/";
};

}  // namespace test
