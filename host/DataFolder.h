#pragma once

#include <string>
#include <vector>

namespace host {

/// The folder that the game saves in, held against other running copies for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `StartupError`, also when one of `filesChangedInPlace` (names inside the
    /// folder) exists and cannot be written. Those are the files that are changed where they lie, rather than replaced
    /// whole: SQLite's.
    DataFolder(const std::string& path, const std::vector<std::string>& filesChangedInPlace);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute, with a trailing slash.
    const std::string& getPath() const { return _path; }

private:
    std::string _path;
    int _descriptor = -1;
};

}  // namespace host
