/*
 * Turns an XML file into a Json tree and fills in parameters on the way. pugixml parses the text,
 * `report` walks the document depth first and tells the delegator of starts, texts and ends, and
 * the delegator grows the tree through `_open`. Attribute values pass through `expand`. The calls
 * have to nest properly, as a start pushes one entry and an end pops one.
 */
#include "Velko/Classes/layout/XmlReader.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace orrin {
namespace {

/// Event bundles bring layouts of their own, and building one recurses.
constexpr int kMaxDepth = 64;

/// `expanding` names the parameters whose texts are being worked through.
std::string expand(std::string_view text, const Json& params, std::vector<std::string_view>& expanding) {
    std::string result;
    // With b = "x", "a${b}c" gives "a", then "x", then the rest "c". A "${" that is never closed
    // ends the loop and stays in the text as it is.
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;

        const std::string_view name = text.substr(open + 2, close - open - 2);
        result += text.substr(0, name.empty() ? close + 1 : open);
        text.remove_prefix(close + 1);
        if (name.empty() || std::ranges::count(expanding, name) > 0) continue;

        expanding.push_back(name);
        result += expand(opt(params, name, ""), params, expanding);
        expanding.pop_back();
    }
    return result.append(text);
}

/// False when elements nest too deeply.
bool report(const pugi::xml_node& element, XmlParserDelegator& delegator, int depth) {
    // The root has depth 0, so 65 levels pass and an element at depth 65 fails the whole file.
    if (depth > kMaxDepth) return false;
    XmlParserDelegator::Attributes attributes;
    for (const auto& attribute : element.attributes()) attributes.emplace_back(attribute.name(), attribute.value());

    delegator.startElement(element.name(), attributes);
    std::string text;  // Comments and CDATA sections cut a text into pieces.
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) {
            text += child.value();
            continue;
        }
        // Text that comes before a child is handed over first, which keeps the order of the
        // document.
        delegator.textHandler(std::exchange(text, {}));
        if (!report(child, delegator, depth + 1)) return false;
    }
    delegator.textHandler(text);
    delegator.endElement();
    return true;
}

}  // namespace

Json xmlToJson(const std::string& path, const Json& params) {
    const std::string source = files::readText(path);
    pugi::xml_document document;
    XmlParserDelegator delegator(params);
    if (document.load_buffer(source.data(), source.size()) && report(document.document_element(), delegator, 0)) {
        return delegator.takeRoot();
    }
    log::error("Fail to parse: %s", path.c_str());
    return {};
}

std::string paramReplace(std::string_view text, const Json& params) {
    std::vector<std::string_view> expanding;
    return expand(text, params, expanding);
}

void XmlParserDelegator::startElement(std::string_view name, const Attributes& attributes) {
    Json element = {{"type", name}};
    for (const auto& [key, source] : attributes) {
        const std::string value = paramReplace(source, _params);
        // "$items" takes the value of `items` as it is, say an array. Without such a parameter the
        // text "$items" stays.
        const auto whole = value.starts_with('$') ? _params.find(value.substr(1)) : _params.end();
        element[key] = whole != _params.end() ? *whole : Json(value);
    }

    if (_open.empty()) {
        _open.push_back(&(_root = std::move(element)));
        return;
    }
    Json& siblings = (*_open.back())["children"];
    // An attribute "children" that took an array parameter is added to; anything else there gives
    // way.
    if (!siblings.is_array()) siblings = Json::array();
    _open.push_back(&siblings.emplace_back(std::move(element)));
}

void XmlParserDelegator::textHandler(std::string_view text) {
    if (_open.empty() || text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    // Goes through the element calls to get a place among the siblings. The text itself is not
    // searched for parameters.
    startElement("Text", {});
    (*_open.back())["text"] = text;
    endElement();
}

void XmlParserDelegator::endElement() {
    if (!_open.empty()) _open.pop_back();
}

}  // namespace orrin
