/*
 * Registers the node with the ad manager between onEnter() and onExit(), and turns a press into a
 * request for the placement's video, or into an immediate onRewardFailed().
 */
#include "Velko/Classes/voui/RewardedVideoNode.h"

#include "Velko/Classes/ads/BaseAdManager.h"

using orrin::exp::BaseAdManager;

namespace voui {

void RewardedVideoNode::onEnter() {
    Node::onEnter();
    if (BaseAdManager* ads = BaseAdManager::getInstance()) ads->addAdListener(this);
}

void RewardedVideoNode::onExit() {
    if (BaseAdManager* ads = BaseAdManager::getInstance()) ads->removeAdListener(this);
    Node::onExit();
}

void RewardedVideoNode::playVideo() {
    if (const AdClickCallback callback = _onAdClick) callback();
    if (BaseAdManager* ads = BaseAdManager::getInstance()) {
        ads->showRewarded(_placement);
    } else {
        onRewardFailed(_placement);
    }
}

void RewardedVideoNode::claim(int value) {
    // The copy stays valid when the owner dismisses this node from inside the callback.
    if (const ClaimCallback callback = _onClaim) callback(value);
}

}  // namespace voui
