#pragma once

#include <string>
#include <vector>

/// A remote-configuration value that lists integers, such as "300,200,100". A piece that is no number reads as 0.
std::vector<int> readConfigList(const char* key);

/// A remote-configuration value in hours, as seconds.
int readConfigHours(const char* key);

/// Whether the player has come as far, and has come back on as many days, as these two remote values ask.
bool hasQualified(const char* levelKey, const char* loginDaysKey);

/// Keeps the first list that has anything in it for the rest of the run, so that prizes don't change under the player.
class KeptConfigList {
public:
    explicit KeptConfigList(const char* key) : _key(key) {}

    const std::vector<int>& get() const {
        if (_numbers.empty()) _numbers = readConfigList(_key);
        return _numbers;
    }

private:
    const char* _key;
    mutable std::vector<int> _numbers;
};
