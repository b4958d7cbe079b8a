#pragma once

#include <map>
#include <mutex>

#include "host/java/DesktopJava.h"

namespace host {

/// Stands in for the analytics services. It sends nothing anywhere, and at most keeps what it is told for a driver or a
/// test to look at. Safe from any thread.
class AnalyticsRecord {
public:
    AnalyticsRecord(JavaMethods& methods, bool keepsEvents);

    std::vector<DesktopJava::Event> takeEvents();
    std::string getUserProperty(const std::string& name) const;

private:
    void addEvent(const std::string& name, const std::string& params);
    void setUserProperty(const std::string& name, const std::string& value);

    const bool _keepsEvents;
    mutable std::mutex _mutex;
    std::vector<DesktopJava::Event> _events;
    std::map<std::string, std::string> _userProperties;
};

}  // namespace host
