/*
 * Cuts one line of input into a command and its words, then reads words as text, bounded numbers
 * or points. All the cutting happens in the constructor, so a bad quote is reported before a
 * command is looked up. `seconds` and `point` both go through `number`, which does the parsing and
 * the range check.
 */
#include "host/drive/Arguments.h"

#include <charconv>

#include "engine/core/Format.h"

namespace host {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 24 * 3600;
constexpr double kFarthestPoint = 1e5;

/// Takes the word at the front of `rest`.
std::string takeWord(std::string_view& rest) {
    std::string word;
    if (!rest.starts_with('"')) {
        // Without a blank ahead, the search gives `npos` and the rest of the line is the word. A
        // quote inside a bare word is an ordinary character: `ab"c d"` gives `ab"c` and `d"`.
        word = rest.substr(0, rest.find_first_of(kBlanks));
        rest.remove_prefix(word.size());
        return word;
    }
    for (size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return word;
        }
        const bool escaped = rest[at] == '\\' && at + 1 < rest.size();
        at += escaped;
        word += escaped && rest[at] == 'n' ? '\n' : rest[at];
    }
    throw CommandError("a quote is not closed");
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    for (size_t start; (start = line.find_first_not_of(kBlanks)) != line.npos;) {
        line.remove_prefix(start);
        (_command.empty() ? _command : _words.emplace_back()) = takeWord(line);
    }
}

std::string Arguments::text() const {
    std::string joined;
    for (size_t index = 0; index < size(); ++index) joined += (index > 0 ? " " : "") + _words[index];
    return joined;
}

double Arguments::number(size_t index, double least, double most) const {
    const std::string& text = word(index);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number is refused, as in `12x`. The range test is negated so that
    // NaN, which `from_chars` can read, fails it too.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
        throw CommandError(engine::format("\"%s\" is not a number from %g to %g", text.c_str(), least, most));
    }
    return value;
}

double Arguments::seconds(size_t index) const {
    return number(index, 0, kLongestWait);
}

engine::Vec2 Arguments::point(size_t firstIndex) const {
    const auto coordinate = [this](size_t index) { return float(number(index, -kFarthestPoint, kFarthestPoint)); };
    return {coordinate(firstIndex), coordinate(firstIndex + 1)};
}

}  // namespace host
