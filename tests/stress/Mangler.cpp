/*
 * Turns bytes into nearby bytes that mostly still parse. `mangled` tries XML by its first
 * character, then JSON, then MessagePack, and writes the result in the format it was read from.
 * JSON and MessagePack share `mangle`, which edits the parsed tree, while XML is edited as text.
 * Each choice comes from the caller's Dice, so an added or reordered draw changes what a known
 * seed produces.
 */
#include "tests/stress/Mangler.h"

#include "engine/io/Json.h"

using namespace engine;

namespace stress {
namespace {

const Json& awkwardValues() {
    static const Json values = Json::parse(R"([
        null, true, false, [], {}, [[]], [null], [-1], [{}],
        0, 1, -1, 2, 7, 100, 9999, 65536, 2147483646, 2147483647, -2147483648, 4294967296,
        9223372036854775807, -9223372036854775808, 0.5, 1e-30, 1e9, -1e9, 3e38, -3e38, 1e300,
        "", " ", "0", "-1", "2147483647", "1,2", ",", "..", "../x", "/", "%s%n%d", "<b><a href=", "\u0000", "\n", "日本🙂"
    ])");
    return values;
}

// Lists the root first, so the list is never empty and `pick` has something to take. The pointers
// reach into the tree and hold only until it changes, which is why each spoiling collects anew.
void collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) collect(inner, values);
}

void spoilOneValue(Json& document, Dice& dice) {
    std::vector<Json*> values;
    collect(document, values);
    Json& victim = *dice.pick(values);

    if (victim.is_structured() && !victim.empty() && !dice.oneIn(4)) {
        const auto entry = std::next(victim.begin(), static_cast<long>(dice.below(victim.size())));
        if (victim.is_array() && dice.oneIn(2)) {
            // Copied before the call, since growing the array may move the entry.
            victim.push_back(Json(*entry));
        } else {
            victim.erase(entry);
        }
    } else if (dice.oneIn(5)) {
        // The donor may contain the victim, as the root does, so it is copied whole before
        // anything is overwritten.
        victim = Json(*dice.pick(values));
    } else {
        // One of the same kind is the more likely to be believed.
        const Json* awkward = &dice.pick(awkwardValues());
        // One more draw and not a loop, so values of another kind still get through.
        if (awkward->is_number() != victim.is_number()) awkward = &dice.pick(awkwardValues());
        victim = *awkward;
    }
}

/// Gives one attribute an awkward value, or copies it to another element.
void spoilAttribute(std::string& xml, Dice& dice) {
    static constexpr const char* kValues[] = {"",          "0",         "-1",         "1",           "true",
                                              "0,0",       "-1,-1",     "0,0,0,0",    "-9,-9,-9,-9", "1e-30",
                                              "1e30",      "nan",       "inf",        "1e30%",       "1e30,1e30",
                                              "1e-9,1e-9", "nan,nan",   "2147483647", "-2147483648", "30000",
                                              "%s%n%d",    "#",         "..",         "${",          "${text}",
                                              "$size",     "&lt;b&gt;", "layout",     "action",      "res/logo.png"};
    // Needs text that is not empty, as `below(0)` would divide by zero. A start past the last
    // attribute finds none and leaves the text as it was.
    const size_t equals = xml.find("=\"", dice.below(xml.size()));
    // Without the check, npos + 2 would wrap round to 1 and search from the front.
    const size_t end = equals == xml.npos ? xml.npos : xml.find('"', equals + 2);
    if (end == xml.npos) return;
    if (!dice.oneIn(3)) {
        xml.replace(equals + 2, end - equals - 2, dice.pick(kValues));
        return;
    }
    // The copied piece begins with the blank before the attribute's name, so it can go straight
    // behind an element's name.
    const size_t start = xml.rfind(' ', equals);
    const size_t place = xml.find_first_of(" />", xml.find('<', dice.below(xml.size())));
    if (start != xml.npos && place != xml.npos) xml.insert(place, xml.substr(start, end + 1 - start));
}

}  // namespace

void mangle(Json& document, Dice& dice) {
    for (size_t count = 1 + dice.below(3); count > 0; --count) spoilOneValue(document, dice);
}

std::string mangled(std::string bytes, Dice& dice) {
    if (bytes.starts_with('<')) {
        spoilAttribute(bytes, dice);
        return bytes;
    }
    if (std::optional<Json> document = tryParseJson(bytes)) {
        mangle(*document, dice);
        return dumpJson(*document);
    }
    if (std::optional<Json> document = tryParseMsgPack(asBytes(bytes))) {
        mangle(*document, dice);
        return std::string(asText(toMsgPack(*document)));
    }
    // One byte, and one more for each full 200: 1000 bytes get 6 draws, which may hit the same
    // byte twice.
    for (size_t count = bytes.empty() ? 0 : 1 + bytes.size() / 200; count > 0; --count) {
        dice.pick(bytes) = static_cast<char>(dice.below(256));
    }
    return bytes;
}

}  // namespace stress
