#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Velko/Classes/data/BaseDbHelper.h"

/// The file "game.db": its schema, and its table of named integers behind a cache.
///
/// Every row is written through store(), inside a transaction. One that the file refuses (a full disk, say) stays one
/// unit with all that follows it: each later commit first writes again every row still waiting, in the order they were
/// made, as memory then holds them, so the file holds the save as it was after some moment of play, never a mix. What
/// waits is tried again every few seconds until the file takes it; reads answer from memory meanwhile.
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
    ~UserDataDB() override;

    /// 0 for a key without a row.
    int querySetting(const std::string& key);
    void updateSetting(const std::string& key, int value);
    void removeSetting(const std::string& key);
    /// The rows whose key begins with `prefix`, by the rest of their key, as memory holds them.
    std::map<std::string, int> querySettingsAfter(const std::string& prefix);

    /// Empties all three tables, but for the settings rows whose key begins with `keptPrefix` (none when empty).
    void clearData(const std::string& keptPrefix = {});

    /// Writes the row named `row` with `write`, which reads what to store when it runs and answers whether it got
    /// there; in a transaction of its own unless one is open. Until a commit has taken it, it is run again first thing
    /// in every later commit; a newer write of the row replaces it.
    void store(const std::string& row, const std::function<bool()>& write);
    /// Whether a write of `row` has yet to reach the file.
    bool isUnwritten(const std::string& row) const;
    /// The same for the settings row of `key`.
    bool isSettingUnwritten(const std::string& key) const;
    /// As the base's; the outermost one first writes again what waits, and keeps it all or none of it.
    bool transaction(const std::function<void()>& work);
    /// As transaction(); but when the file refuses what `work` wrote, memory forgets it too: the settings rows that it
    /// wrote read as before, and are not written again later.
    bool attempt(const std::function<void()>& work);

    /// Writes what waits, in one transaction, unless one is open; true once nothing waits.
    bool writeWaiting();
    bool isWaiting() const { return !_unwritten.empty(); }
    /// Runs after each commit that took rows which had waited, so that what must not be told before the file holds it
    /// can be told now. One at a time; none when empty.
    void setOnWaitingWritten(std::function<void()> onWritten) { _onWaitingWritten = std::move(onWritten); }
    /// How often what waits is tried again, in seconds of the game's clock.
    static constexpr float kRetrySeconds = 3;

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
    /// While anything waits: writeWaiting() on the engine's clock.
    void retryWhileWaiting();

    std::unordered_map<std::string, int> _settings;
    /// Every row stored since the last commit that the file took, in the order stored, as a clearing has to come before
    /// what was stored after it.
    std::vector<Row> _unwritten;
    int _transactionDepth = 0;
    std::function<void()> _onWaitingWritten;
};
