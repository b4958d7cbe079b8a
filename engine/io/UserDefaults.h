#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/io/JsonFwd.h"

namespace engine {

/// Small settings that survive a kill at any moment: every change is on disk when its call returns, so there is
/// nothing to flush. A key that holds another kind of value reads as absent. Safe to use from any thread.
class UserDefaults {
public:
    /// The app's store, "UserDefaults.json" in the writable folder.
    static UserDefaults& get();

    explicit UserDefaults(std::string path);
    ~UserDefaults();

    bool has(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, const std::string& fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, const std::string& value);

    void remove(std::string_view key);
    /// Removes every key.
    void clear();

private:
    void store(std::string_view key, Json value);
    void save() const;

    const std::string _path;
    mutable std::mutex _mutex;
    std::unique_ptr<Json> _values;
};

}  // namespace engine
