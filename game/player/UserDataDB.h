#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "Velko/Classes/data/BaseDbHelper.h"

/// The file "game.db": its schema, and its table of named integers behind a cache.
class UserDataDB final : public orrin::BaseDbHelper {
public:
    static constexpr const char* kCoins = "coins";

    UserDataDB();

    /// 0 for a key without a row.
    int querySetting(const std::string& key);
    void updateSetting(const std::string& key, int value);
    void removeSetting(const std::string& key);
    /// The rows whose key begins with `prefix`, by the rest of their key.
    std::map<std::string, int> querySettingsAfter(const std::string& prefix);

    /// Empties all three tables.
    void clearData();

protected:
    void createTables() override;
    void updateTables(int oldVersion) override;

private:
    void loadSettings();

    std::unordered_map<std::string, int> _settings;
};
