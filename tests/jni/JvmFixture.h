#pragma once

#include <gmock/gmock.h>
#include <jni.h>

#include "platform/bridge/JavaSide.h"

/// A real, checking Java VM with the classes of java/, installed as the bridge's Java side. A process can only ever
/// start one, so it stays until the end.
class JvmFixture : public testing::Test {
protected:
    static constexpr const char* kCalls = "com/qalmet/test/Calls";

    void SetUp() override;

    /// The Java methods called since the last time, as "name[argument, argument]" each.
    static std::string takeCalls() { return velko::callStatic<std::string>(kCalls, "take"); }
};
