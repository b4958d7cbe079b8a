#pragma once

#include "Velko/Classes/layout/NodeMaker.h"

/// The node of a "CoinHud", "ClaimButton" or "Version" element (docs/layouts.md); null for any other type.
engine::Node* makeGameElement(orrin::NodeMaker& maker, const engine::Json& element);
