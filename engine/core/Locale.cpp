/*
 * Takes the first locale variable that is set and not empty, in the order of precedence that POSIX
 * gives them.
 */
#include "engine/core/Locale.h"

#include <cstdlib>

namespace engine {

std::string getDeviceLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // Cuts off encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR".
        return locale.substr(0, locale.find_first_of(".@"));
    }
    return {};
}

}  // namespace engine
