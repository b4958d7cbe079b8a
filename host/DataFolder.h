#pragma once

#include <string>

namespace host {

/// The folder that the game saves in, held against other running copies for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `StartupError`.
    explicit DataFolder(const std::string& path);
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
