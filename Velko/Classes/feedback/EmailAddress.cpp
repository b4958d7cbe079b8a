#include "Velko/Classes/feedback/EmailAddress.h"

#include <regex>

namespace orrin {

bool isEmailAddress(const std::string& text) {
    constexpr std::size_t kMaxBytes = 100;
    const std::string word = R"([\w!#$%&'*+/=?^`{|}~-]+)";
    const std::string label = R"([\w](?:[\w-]*[\w])?)";
    return text.size() <= kMaxBytes &&
           std::regex_match(text, std::regex(word + R"((?:\.)" + word + ")*@(?:" + label + R"(\.)+)" + label));
}

}  // namespace orrin
