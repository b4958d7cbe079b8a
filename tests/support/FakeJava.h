#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "platform/bridge/JavaSide.h"

namespace test {

/// A Java side that only records calls and gives fixed answers, installed for as long as it lives. For the framework's
/// tests; those of the game can use `host::DesktopJava`, which behaves like a device.
class FakeJava final : public velko::JavaSide {
public:
    FakeJava() { velko::setJavaSide(this); }
    ~FakeJava() override { velko::setJavaSide(nullptr); }

    /// `answer("getVersion", std::string("1.2.3"))`.
    void answer(const std::string& method, velko::JavaValue value) {
        const std::lock_guard lock(_mutex);
        _answers[method] = std::move(value);
    }

    /// A remote-configuration value: an int or a `std::string`.
    void setConfig(const std::string& key, velko::JavaValue value) { answer("config " + key, std::move(value)); }

    /// The calls of one method so far, or of all.
    std::vector<velko::JavaCall> calls(const std::string& method = {}) const {
        const std::lock_guard lock(_mutex);
        std::vector<velko::JavaCall> found = _calls;
        std::erase_if(found, [&](const velko::JavaCall& call) { return !method.empty() && call.method != method; });
        return found;
    }

    int count(const std::string& method) const { return static_cast<int>(calls(method).size()); }

    /// The parameters of each analytics event of that name so far; null for one without.
    std::vector<engine::Json> events(const std::string& name) const {
        std::vector<engine::Json> found;
        for (const velko::JavaCall& call : calls("onFirebaseEvent")) {
            if (std::get<std::string>(call.arguments[0]) != name) continue;
            found.push_back(call.arguments.size() > 1 ? engine::Json::parse(std::get<std::string>(call.arguments[1]))
                                                      : engine::Json());
        }
        return found;
    }

    std::optional<velko::JavaValue> callStatic(const velko::JavaCall& call) override {
        const std::lock_guard lock(_mutex);
        _calls.push_back(call);
        return _answers[call.method.ends_with("Config") ? "config " + std::get<std::string>(call.arguments[0])
                                                        : call.method];
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, velko::JavaValue> _answers;
    std::vector<velko::JavaCall> _calls;
};

}  // namespace test
