#pragma once

#include <ctime>
#include <string>

#include "engine/io/Json.h"

/// The stored state of an event that runs in a window of time, wholly on the device: one object, kept as MessagePack
/// in the writable folder. A value that is missing or of another type reads as 0.
class EventRecord {
public:
    explicit EventRecord(std::string fileName) : _fileName(std::move(fileName)) {}

    void load();
    /// Writes what it holds now; safe from a kill on return.
    void save() const;
    void clear() { _values.clear(); }

    const engine::Json& getValues() const { return _values; }
    int getInt(const char* key) const { return engine::opt<int>(_values, key); }
    void set(const char* key, engine::Json value);

    int getState() const { return getInt("st"); }
    void setState(int state) { set("st", state); }
    // Seconds since the epoch.
    std::time_t getStart() const { return engine::opt<std::time_t>(_values, "start"); }
    std::time_t getEnd() const { return engine::opt<std::time_t>(_values, "end"); }
    void setWindow(std::time_t start, std::time_t end);
    /// Until the end of the window; 0 once it has passed.
    int getSecondsLeft() const;

private:
    std::string getPath() const;

    std::string _fileName;
    engine::Json _values;  ///< An object, or null while nothing has ever been stored.
};
