/*
 * Builds zip archives for tests with minizip, opening, writing and closing one entry at a time in
 * the order given.
 */
#include "tests/support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include "engine/io/Files.h"

namespace test {

void writeZip(const std::string& path, const ZipEntries& entries, bool deflated) {
    engine::files::createDirectories(engine::files::directory(path));
    const zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr) << path;
    for (const auto& [name, content] : entries) {
        const zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, deflated ? Z_DEFLATED : 0,
                            deflated ? Z_BEST_SPEED : 0);
        // The length parameter is unsigned, so a single content must stay below 4 GiB.
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory, by which readers find the entries.
    zipClose(zip, nullptr);
}

}  // namespace test
