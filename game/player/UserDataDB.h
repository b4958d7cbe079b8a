#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Velko/Classes/data/BaseDbHelper.h"

/// The file "game.db": its schema, and its table of named integers behind a cache.
///
/// Every row is written through store(), so that one which fails to reach the file (a full disk, say) is written
/// again, as memory then holds it, with the next write that succeeds: what the game goes on to show is not lost.
class UserDataDB final : public orrin::BaseDbHelper {
public:
    /// In the writable folder.
    static constexpr const char* kFileName = "game.db";
    static constexpr const char* kCoins = "coins";
    /// The name under which clearData() waits, while it has not reached the file.
    static constexpr const char* kClearing = "clear";

    /// The values that one row may hold. A row without bounds holds any int.
    struct RowBounds {
        std::string_view key;
        int lowest;
        int highest;
    };

    /// A row found outside its bounds, or outside an int, is brought to the nearest value within them as the file is
    /// read, with one log line, and written so.
    explicit UserDataDB(std::span<const RowBounds> bounds = {});

    /// 0 for a key without a row.
    int querySetting(const std::string& key);
    void updateSetting(const std::string& key, int value);
    void removeSetting(const std::string& key);
    /// The rows whose key begins with `prefix`, by the rest of their key, as memory holds them.
    std::map<std::string, int> querySettingsAfter(const std::string& prefix);

    /// Empties all three tables, but for the settings rows whose key begins with `keptPrefix` (none when empty).
    void clearData(const std::string& keptPrefix = {});

    /// Writes the row named `row` with `write`, which reads what to store when it runs and answers whether it got
    /// there. Until it has, it is run again after every write that succeeds; a newer write of the row replaces it.
    void store(const std::string& row, const std::function<bool()>& write);
    /// Whether a write of `row` has yet to reach the file.
    bool isUnwritten(const std::string& row) const;
    /// The same for the settings row of `key`.
    bool isSettingUnwritten(const std::string& key) const;
    /// As the base's; and every row written inside it counts as unwritten unless the outermost one is kept.
    bool transaction(const std::function<void()>& work);
    /// As transaction(); but when the file refuses what `work` wrote, memory forgets it too: the settings rows that it
    /// wrote read as before, and are not written again later.
    bool attempt(const std::function<void()>& work);

protected:
    void createTables() override;
    void updateTables(int oldVersion) override;

private:
    struct Row {
        std::string name;
        std::function<bool()> write;
    };

    void loadSettings(std::span<const RowBounds> bounds);
    bool writeSetting(const std::string& key);
    void forget(const std::string& row);
    /// After `rows` have reached the file.
    void written(const std::vector<std::string>& rows);
    /// Tries the unwritten rows again, all in one transaction.
    void rewrite();

    std::unordered_map<std::string, int> _settings;
    /// In the order written, as a clearing has to come before what was stored after it.
    std::vector<Row> _unwritten;
    /// Rows stored inside the open transaction, which decides whether they are written.
    std::vector<std::string> _inTransaction;
    int _transactionDepth = 0;
};
