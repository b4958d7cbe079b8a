#pragma once

#include <ctime>

#include "Velko/Classes/feedback/FeedbackHelperBase.h"

/// Signs requests to the feedback service's file store. It belongs to a deployment: set it before launch. This value
/// is the local server's.
inline std::string kFeedbackApiKey = "0123456789abcdef";

/// Trundle's reasons, layouts and toasts for the feedback form, and what a message says about the player's progress.
class FeedbackHelper final : public orrin::FeedbackHelperBase {
public:
    static FeedbackHelper* shared();

    /// "2027-01-06 12:00:00", in the device's time zone.
    static std::string formatDate(std::time_t time);

    std::string getDialogXml() const override { return "layout/feedback_dialog.xml"; }
    std::string getDialogItemXml() const override { return "layout/feedback_item.xml"; }
    std::string getPictureItemXml() const override { return "layout/feedback_picture_item.xml"; }
    std::string getAddPictureButtonXml() const override { return "layout/feedback_add_picture_btn.xml"; }
    engine::Json getSkinConfig() const override;
    uint8_t getBgOpacity() const override;

    const std::vector<std::string>& getOptions() const override;
    std::vector<std::string> getLSTROptions() const override;

    std::string getStatusProperties() const override;
    std::string getValueProperties() const override;
    std::string getTimeProperties() const override;
    std::string getOtherInfor() const override { return {}; }
    std::string getFirstInstallVersion() const override;

    std::string getApiKey() const override { return kFeedbackApiKey; }
    std::string getToken() const override;

    void showErrorNoOption() override;
    void showErrorNoEmail() override;
    void showErrorNoPermission() override;
    void showThanks() override;
    void showLoadingLayer(bool show) override;
};
