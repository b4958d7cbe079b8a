#pragma once

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/layout/NodeMaker.h"

namespace orrin {

/// The maker behind `makeNodeWithXml`: the framework's element types and the game's own.
class CustomNodeMaker final : public NodeMaker {
public:
    engine::Node* makeCustomNode(const engine::Json& element) override { return game().makeCustomNode(*this, element); }
};

}  // namespace orrin
