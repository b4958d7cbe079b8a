/*
 * Posts the install details to the server and sets a stored flag once that succeeds; reporting
 * does not check the flag itself, so callers ask isInstallReferrerReported first.
 */
#include "Velko/Classes/services/InstallReferrer.h"

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/io/UserDefaults.h"

using engine::UserDefaults;

namespace orrin {
namespace {

constexpr const char* kReportedKey = "inst_ref_reported";

}  // namespace

bool isInstallReferrerReported() {
    return UserDefaults::get().getBool(kReportedKey);
}

void reportInstallReferrer(const std::string& details) {
    NetworkUtils::POST("user/installRef", parseJson(details), [](bool ok, const std::string&) {
        if (ok) UserDefaults::get().setBool(kReportedKey, true);
    });
}

}  // namespace orrin
