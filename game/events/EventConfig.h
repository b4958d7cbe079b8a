#pragma once

#include <string>
#include <vector>

/// A remote-configuration value that lists integers, such as "300,200,100". A piece that is no number reads as 0.
std::vector<int> readConfigList(const char* key);
/// Such a list of prizes in coins. A prize below one coin reads as 0, which is not offered, and is logged.
std::vector<int> readPrizeList(const char* key);

/// A remote-configuration value in hours, as seconds.
int readConfigHours(const char* key);

/// Whether the player has come as far, and has come back on as many days, as these two remote values ask.
bool hasQualified(const char* levelKey, const char* loginDaysKey);

/// Keeps the first list that has anything in it for the rest of the run, so that prizes don't change under the player.
class KeptConfigList {
public:
    using Reader = std::vector<int> (*)(const char* key);

    explicit KeptConfigList(const char* key, Reader read = readConfigList) : _key(key), _read(read) {}

    const std::vector<int>& get() const {
        if (_numbers.empty()) _numbers = _read(_key);
        return _numbers;
    }

private:
    const char* _key;
    Reader _read;
    mutable std::vector<int> _numbers;
};
