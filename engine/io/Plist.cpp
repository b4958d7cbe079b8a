/*
 * Turns a parsed XML tree into JSON by recursion, one call per node. Null stands for every
 * failure, so a caller cannot tell malformed text from an unknown root element.
 */
#include "engine/io/Plist.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

Json toJson(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    // The root is at depth 0, so a node at depth 65 becomes null while the rest of the document is
    // kept.
    if (depth > kMaxDepth) return {};
    if (kind == "dict") {
        Json object = Json::object();
        for (const pugi::xml_node key : node.children("key")) {
            // The value is whatever node follows the key; a last key without one gets null, and a
            // repeated key keeps its last value.
            object[key.text().get()] = toJson(key.next_sibling(), depth + 1);
        }
        return object;
    }
    if (kind == "array") {
        Json array = Json::array();
        for (const pugi::xml_node item : node.children()) array.push_back(toJson(item, depth + 1));
        return array;
    }
    if (kind == "string" || kind == "data" || kind == "date") return node.text().get();
    if (kind == "integer") return node.text().as_llong();
    if (kind == "real") return node.text().as_double();
    if (kind == "true" || kind == "false") return kind == "true";
    return {};
}

}  // namespace

Json parsePlist(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    return toJson(document.child("plist").first_child(), 0);
}

Json readPlist(const std::string& name) {
    const std::string xml = files::readText(name);
    Json plist = parsePlist(xml);
    // Empty text gives null as well, but is not logged here.
    if (plist.is_null() && !xml.empty()) log::error("Not a property list: %s", name.c_str());
    return plist;
}

}  // namespace engine
