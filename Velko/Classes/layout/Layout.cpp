/*
 * Reads a layout file into Json with its parameters filled in, then builds the nodes through a
 * temporary maker, which needs no longer life because it holds no state.
 */
#include "Velko/Classes/layout/Layout.h"

#include "Velko/Classes/layout/CustomNodeMaker.h"
#include "Velko/Classes/layout/XmlReader.h"

using namespace engine;

namespace orrin {

Node* makeNodeWithXml(Node* parent, const std::string& path) {
    return makeNodeWithXml(parent, path, {});
}

Node* makeNodeWithXml(Node* parent, const std::string& path, const Json& params) {
    return CustomNodeMaker().makeNode(parent, xmlToJson(path, params));
}

}  // namespace orrin
