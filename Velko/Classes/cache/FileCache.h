#pragma once

#include <cstdint>
#include <string>

namespace orrin {

/// A flat folder of downloaded files under the writable folder, trimmed to a quota when its user asks. Main thread
/// only.
class FileCache {
public:
    static FileCache& getImages();
    static FileCache& getLevels();

    /// Creates the folder. `quota` is in bytes.
    FileCache(std::string name, int64_t quota);

    std::string getFullName(const std::string& file) const;
    bool isExists(const std::string& file) const;

    /// Removes the oldest files until the rest fit the quota. The newest stays whatever its size, and so does
    /// `justAdded`, which need not look newest if the clock has been set back.
    void checkQuota(const std::string& justAdded = {}) const;

private:
    std::string getFolder() const;

    std::string _name;
    int64_t _quota;
};

}  // namespace orrin
