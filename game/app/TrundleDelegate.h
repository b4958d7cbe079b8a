/*
 * Gives framework code that knows only orrin::GameDelegate one object to ask. The class is final
 * and declares no fields, so its answers rest on state kept elsewhere; makeCustomNode turns one
 * layout element into a node.
 */
#pragma once

#include "Velko/Classes/GameDelegate.h"

/// Answers the framework's calls with Trundle's own sounds, settings, account, ads and layout elements.
class TrundleDelegate final : public orrin::GameDelegate {
public:
    void playClickSound() override;
    void playEffect(const std::string& path) override;
    bool isVibrateOn() const override;

    std::string getAccountToken() const override;
    int getAccountId() const override;
    void signOut() override;
    void onAccountMissing() override;

    float getBannerAdHeight() const override;
    bool isBannerOnTop() const override;

    void redeemToken(const std::string& code) override;
    void showPushUpdateDialog() override;

    engine::Node* makeCustomNode(orrin::NodeMaker& maker, const engine::Json& element) override;
};
