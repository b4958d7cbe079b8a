#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

namespace orrin {

class UserPropertyDB;

/// A count that is lost once the clock has passed `expiry`, in seconds since the epoch.
struct TimeLimitedValue {
    static constexpr int kNever = -1;

    int count = 0;
    int expiry = kNever;

    bool operator==(const TimeLimitedValue&) const = default;
};

/// The framework's durable key-value store, "properties.db". A key is meant to keep one kind of value: read as another
/// kind, or when absent, it gives zero or empty. Main thread only.
class UserProperty {
public:
    static UserProperty* shared();

    UserProperty();
    ~UserProperty();

    int getInt(const std::string& key);
    bool getBool(const std::string& key);
    std::string getString(const std::string& key);

    void set(const std::string& key, bool value);
    void set(const std::string& key, int value);
    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, const char* value) { set(key, std::string(value)); }
    void add(const std::string& key, int delta);
    void updateProperties(const std::map<std::string, int>& values);
    void updateProperties(const std::map<std::string, std::string>& values);

    bool isExist(const std::string& key);
    /// Takes what `set` takes.
    template <class... Value>
    void initValueIfNotExist(const std::string& key, const Value&... value) {
        if (!isExist(key)) set(key, value...);
    }

    /// The unexpired counts, the first to expire first.
    std::vector<TimeLimitedValue> getTimeLimitedProperty(const std::string& key);
    int getTimeLimitedValue(const std::string& key, int expiry);
    TimeLimitedValue getFirstTimeLimitedValue(const std::string& key);
    int getTimeLimitedTotalCount(const std::string& key);
    /// Sets the count that expires at `expiry`.
    void set(const std::string& key, int count, int expiry);
    void set(const std::string& key, const std::vector<TimeLimitedValue>& values);
    void addTimeLimitedProperty(const std::string& key, int delta, int expiry);

    bool isEmpty();
    void clearData();
    /// An object of every key; null or empty when there is none.
    const engine::Json& getAll() const;

private:
    std::unique_ptr<UserPropertyDB> _db;
};

}  // namespace orrin
