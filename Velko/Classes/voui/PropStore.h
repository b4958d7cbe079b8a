#pragma once

#include <map>
#include <string>

#include "engine/core/ListenerList.h"

namespace voui {

/// The library's own count of coins, which is not the game's balance.
inline constexpr const char* kPropTypeCoin = "coins";
inline constexpr const char* kPropTypeHint = "hints";

// How a count came to change. Any other text will do too, and is reported as it is.
inline constexpr const char* kPropChangeWayFree = "free";
inline constexpr const char* kPropChangeWayRV = "rv";  ///< For a rewarded video.
inline constexpr const char* kPropChangeWayIAP = "iap";
inline constexpr const char* kPropChangeWayUseInGame = "game";
inline constexpr const char* kPropChangeWayTest = "test";  ///< Is kept out of analytics and of the total used.

class PropChangeListener {
public:
    virtual void onPropChanged(const std::string& key, const std::string& way) = 0;

protected:
    ~PropChangeListener() = default;
};

/// Named counts of what the player owns, kept in the property store. Main thread only.
class PropStore {
public:
    /// Sets the counts that have never been stored.
    void setInitValues(const std::map<std::string, int>& values);

    int get(const std::string& key) const;
    /// Over the life of the installation.
    int getTotalUsed(const std::string& key) const;
    /// A negative amount uses some up. False, and nothing happens, when there are not that many.
    bool add(const std::string& key, int amount, const std::string& way);

    /// Listeners are not owned. One that is added twice hears everything twice.
    void addListener(const std::string& key, PropChangeListener* listener) { _listeners[key].add(listener); }
    void removeListener(const std::string& key, PropChangeListener* listener) { _listeners[key].remove(listener); }
    void notifyChanged(const std::string& key, const std::string& way) const;

private:
    void report(const std::string& key, int amount, const std::string& way) const;

    std::map<std::string, engine::ListenerList<PropChangeListener>> _listeners;
};

}  // namespace voui
