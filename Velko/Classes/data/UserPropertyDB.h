#pragma once

#include <map>
#include <optional>
#include <string>

#include "Velko/Classes/data/BaseDbHelper.h"
#include "engine/io/Json.h"

namespace orrin {

/// The table behind `UserProperty`, with a copy of every row in memory. A failed write leaves the copy as it was.
class UserPropertyDB final : public BaseDbHelper {
public:
    /// In the writable folder.
    static constexpr const char* kFileName = "properties.db";

    UserPropertyDB();

    /// Counts as existing when the table cannot be asked, so that nothing is overwritten on a guess.
    bool isKeyExist(const std::string& key);
    bool isEmpty();
    const engine::Json& getCache() const { return _cache; }

    int getIntValue(const std::string& key);
    std::string getStringValue(const std::string& key);

    void setIntValue(const std::string& key, int value);
    void setStringValue(const std::string& key, const std::string& value);
    /// Stops at the ends of int's range.
    void addIntValue(const std::string& key, int delta);

    /// The new keys are written together or not at all, and so are the known ones.
    void updateIntValues(const std::map<std::string, int>& values);
    void updateStringValues(const std::map<std::string, std::string>& values);

    void clearData();

private:
    void createTables() override;
    void updateTables(int /*storedVersion*/) override {}

    void loadProperties();
    std::string queryString(const std::string& key);
    /// Nothing when the table cannot be asked.
    std::optional<bool> hasRow(const std::string& key);
    template <class Value>
    void updateValues(const std::string& column, const std::map<std::string, Value>& values);

    engine::Json _cache;
};

}  // namespace orrin
