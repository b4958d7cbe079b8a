#pragma once

#include "engine/core/Ref.h"
#include "host/java/DesktopJava.h"

namespace engine {
class Node;
}

namespace host {

/// Stands in for the ad networks. A request for a rewarded video always gets its answers, in a phone's order.
class DesktopAds {
public:
    DesktopAds(JavaMethods& methods, const DesktopJava::Options& options);
    ~DesktopAds();

    void setAnswer(AdAnswer answer) { _answer = answer; }
    std::vector<int> takeRequests() { return std::exchange(_requests, {}); }
    bool isBannerShowing() const { return _bannerShowing; }

private:
    bool isReady(int placementId) const;
    void show(int placementId);
    void playRewarded(AdAnswer answer);
    bool showCard();

    JavaMethods& _methods;
    const DesktopJava::Options _options;
    AdAnswer _answer = AdAnswer::kPlay;
    std::vector<int> _requests;
    bool _bannerShowing = false;
    engine::WeakPtr<engine::Node> _card;
};

}  // namespace host
