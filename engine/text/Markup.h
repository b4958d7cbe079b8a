#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

/// RichText's markup, read into spans.
struct Markup {
    /// `defaults` has RichText's keys.
    static Markup parse(const std::string& xml, const std::map<std::string, std::string>& defaults);

    std::vector<TextSpan> spans;
    /// For each span; empty where it is no link.
    std::vector<std::string> links;
    float verticalSpace = 0;
};

}  // namespace engine
