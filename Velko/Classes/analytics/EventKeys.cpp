#include "Velko/Classes/analytics/EventKeys.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/io/Digest.h"

using engine::format;

namespace {

using TokenTable = std::unordered_map<std::string, std::string>;

constexpr std::size_t kTokenLength = 6;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The events that the attribution account files.
std::unordered_set<std::string> listFiledEvents() {
    std::unordered_set<std::string> names;
    for (const char* name :
         {"Game_enter", "Game_finish", "Game_fail", "Game_restart", "Rate_show", "Rate_click", "Rate_cancel",
          "Rate_submit", "Rate_later", "Ad_Impression_Revenue", "Total_Ads_Revenue_001", "total_ads_revenue_fb"}) {
        names.insert(name);
    }
    for (int day = 1; day <= 7; ++day) names.insert(format("Day_%d_retention", day));
    for (int percent = 10; percent <= 60; percent += 10) names.insert(format("AdLTV_OneDay_Top%dPercent", percent));
    for (int level = 1; level <= 80; level += level < 30 ? 1 : 10) names.insert(format("Level_clear_%d", level));
    return names;
}

/// The attribution account files each event under the first digits of its name's digest.
TokenTable makeTokenTable(const std::unordered_set<std::string>& names) {
    TokenTable tokens;
    // Without a digest the event has no token, and is not filed, rather than filed under one shared by all.
    for (const std::string& name : names) {
        if (const std::string digest = engine::md5Hex(name); !digest.empty())
            tokens[name] = digest.substr(0, kTokenLength);
    }
    return tokens;
}

}  // namespace

const char* getVorrinKey(const char* name) {
    const std::string_view text = name;
    const bool taken = text == "Ad_Impression_Revenue" || text.starts_with("Game") || text.starts_with("Level") ||
                       text.starts_with("Tutorial");
    return taken ? name : nullptr;
}

const char* getAdjustKey(const char* name) {
    // The digests wait for the first event that is filed: the launch's are not, and the cryptography library, which
    // they would load, is not needed before the first frame.
    static engine::Immortal<std::unordered_set<std::string>> filed(listFiledEvents());
    if (!filed->contains(name)) return nullptr;
    static engine::Immortal<TokenTable> tokens(makeTokenTable(*filed));
    const auto found = tokens->find(name);
    return found == tokens->end() ? nullptr : found->second.c_str();
}

bool isAdjustValueKey(const char* name) {
    return isOneOf(name, {"first_vip_weekly_success", "first_vip_yearly_success", "first_alliap_success", "buy_success",
                          "all_iapbuy_success"});
}

bool isRevenueEvent(const char* name) {
    return isAdjustValueKey(name) ||
           isOneOf(name, {"first_vip_monthly_success", "purchased_lifetime_success", "total_revenue"});
}
