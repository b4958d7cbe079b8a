#pragma once

#include "host/java/DesktopJava.h"

namespace host {

/// Adds what the game may ask about the device and the app, and the requests that mean nothing on a desktop.
void addDeviceCalls(JavaMethods& methods, const DesktopJava::Options& options);

}  // namespace host
