/*
 * Keeps one rounding rule per property name in a process-wide map and applies it by integer
 * division, with a shared rule of step 1 for names that have none.
 */
#include "Velko/Classes/analytics/UserPropertyFormatter.h"

#include <map>

#include "engine/core/Immortal.h"

namespace {

std::map<std::string, UserPropertyFormatter>& registry() {
    static engine::Immortal<std::map<std::string, UserPropertyFormatter>> formatters;
    return *formatters;
}

}  // namespace

void UserPropertyFormatter::setFormatter(const std::string& name, std::vector<UserPropertyPrecision> buckets) {
    registry().insert_or_assign(name, UserPropertyFormatter(std::move(buckets)));
}

const UserPropertyFormatter& UserPropertyFormatter::getFormatter(const std::string& name) {
    static engine::Immortal<UserPropertyFormatter> exact(std::vector<UserPropertyPrecision>{{0, 1}});
    const auto found = registry().find(name);
    return found == registry().end() ? *exact : found->second;
}

std::string UserPropertyFormatter::format(int value) const {
    int step = 1;
    for (const UserPropertyPrecision& bucket : _buckets) {
        // The last bucket whose bound is reached wins, hence the ascending order: with {0, 1} and
        // {100, 50}, 130 gets step 50 and becomes 100. A step below 1 counts as 1, which keeps the
        // division defined.
        if (bucket.lowerBound <= value) step = std::max(bucket.step, 1);
    }
    return std::to_string(value / step * step);
}
