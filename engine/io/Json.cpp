/*
 * Parses JSON text and MessagePack in two passes: the first builds nothing and only checks form
 * and depth, the second builds the value from the same input. The lookups below return references,
 * either into the document passed in or to a shared constant that is never destroyed. So a result
 * may be chained or looped over, but one found in a document must not outlive it.
 */
#include "engine/io/Json.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Accepts any well-formed document that is not nested too deeply. Decoding MessagePack, copying and dumping all
/// recurse, so a hostile document has to be turned away before it is built.
class DepthCheck final : public Json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Returning false stops the parse, and `sax_parse` then returns false. "[[1]]" takes `_depth`
    // to 2 and back to 0; the 129th open container is refused.
    bool start_object(std::size_t) override { return ++_depth <= kMaxDepth; }
    bool start_array(std::size_t) override { return ++_depth <= kMaxDepth; }
    bool end_object() override { return --_depth >= 0; }
    bool end_array() override { return --_depth >= 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr int kMaxDepth = 128;
    int _depth = 0;
};

const Json& nullJson() {
    static Immortal<Json> value;
    return *value;
}

}  // namespace

std::optional<Json> tryParseJson(std::string_view text) {
    DepthCheck check;
    if (!Json::sax_parse(text, &check)) return std::nullopt;
    return std::optional<Json>(std::in_place, Json::parse(text, nullptr, false));
}

std::optional<Json> tryParseMsgPack(ByteView bytes) {
    DepthCheck check;
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &check, Json::input_format_t::msgpack)) return std::nullopt;
    // The flags demand that the value ends with the input, and ask for a discarded value instead
    // of an exception.
    return std::optional<Json>(std::in_place, Json::from_msgpack(bytes.begin(), bytes.end(), true, false));
}

std::string dumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Bytes toMsgPack(const Json& json) {
    return Json::to_msgpack(json);
}

const Json& member(const Json& json, std::string_view key) {
    // `find` gives `end()` for anything that is not an object, so no check of the kind is needed.
    const auto found = json.find(key);
    return found == json.end() ? nullJson() : *found;
}

const Json& element(const Json& json, std::size_t index) {
    // An object has a size too, and `[]` with an index throws on it, so the array check comes
    // first.
    return json.is_array() && index < json.size() ? json[index] : nullJson();
}

const Json& optArray(const Json& json, std::string_view key) {
    static Immortal<Json> empty(Json::value_t::array);
    const Json& value = member(json, key);
    return value.is_array() ? value : *empty;
}

const Json& optObject(const Json& json, std::string_view key) {
    static Immortal<Json> empty(Json::value_t::object);
    const Json& value = member(json, key);
    return value.is_object() ? value : *empty;
}

}  // namespace engine
