#pragma once

#include "Velko/Classes/ads/AdListener.h"
#include "game/services/AdManager.h"

/// A node that hears the results of ads for as long as it is in the scene.
template <class NodeType>
class ListensToAds : public NodeType, public orrin::exp::AdListener {
public:
    using NodeType::NodeType;

    void onEnter() override {
        NodeType::onEnter();
        AdManager::shared()->addAdListener(this);
    }

    void onExit() override {
        AdManager::shared()->removeAdListener(this);
        NodeType::onExit();
    }
};
