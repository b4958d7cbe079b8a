#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Json.h"

namespace orrin {

/// The file's root as an object with "type" (the element's name), one text for each attribute and, when it has any,
/// "children". Text between elements becomes {"type": "Text", "text": ...} unless it is all white space.
/// A file that is missing or malformed is logged and gives a null value.
engine::Json xmlToJson(const std::string& path, const engine::Json& params = {});

/// Replaces each "${name}" with the text that `params` has under that name, or with nothing. References inside a
/// parameter are replaced in turn, but one that leads back to itself reads as empty.
std::string paramReplace(std::string_view text, const engine::Json& params);

/// Builds the tree that `xmlToJson` answers from a parser's events, given in document order.
class XmlParserDelegator {
public:
    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

    explicit XmlParserDelegator(engine::Json params) : _params(std::move(params)) {}

    /// An attribute that is a dollar sign and a parameter's name takes that parameter whole, whatever its type.
    void startElement(std::string_view name, const Attributes& attributes);
    void textHandler(std::string_view text);
    void endElement();

    /// Null until the first element has started.
    engine::Json takeRoot() { return std::move(_root); }

private:
    engine::Json _params;
    engine::Json _root;
    /// Innermost last. Only the innermost one gains children, so those further out never move.
    std::vector<engine::Json*> _open;
};

}  // namespace orrin
