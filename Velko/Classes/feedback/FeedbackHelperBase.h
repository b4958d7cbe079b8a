#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

namespace orrin {

/// Fits the feedback form, the rate-us dialog and their messages to one game. It must outlive the dialogs that use it.
class FeedbackHelperBase {
public:
    // The form's look

    virtual std::string getDialogXml() const = 0;
    virtual std::string getDialogItemXml() const = 0;
    virtual std::string getPictureItemXml() const = 0;
    /// Empty for a form that takes no pictures.
    virtual std::string getAddPictureButtonXml() const = 0;
    /// The layout parameters of the form and of its rows.
    virtual engine::Json getSkinConfig() const = 0;
    virtual uint8_t getBgOpacity() const = 0;
    virtual int getMaxAttachedPictureCount() const { return _maxAttachedPictureCount; }

    /// The reasons on offer, as the message names them.
    virtual const std::vector<std::string>& getOptions() const = 0;
    /// The same reasons in the player's language.
    virtual std::vector<std::string> getLSTROptions() const = 0;

    // What a message tells about the player

    virtual std::string getStatusProperties() const = 0;
    virtual std::string getValueProperties() const = 0;
    virtual std::string getTimeProperties() const = 0;
    virtual std::string getOtherInfor() const = 0;
    virtual std::string getFirstInstallVersion() const = 0;

    /// Signs requests to the file store.
    virtual std::string getApiKey() const = 0;
    /// The game server's session token.
    virtual std::string getToken() const = 0;

    // Talking to the player

    virtual void showErrorNoOption() = 0;
    virtual void showErrorNoEmail() = 0;
    virtual void showErrorNoPermission() = 0;
    virtual void showThanks() = 0;
    /// While it shows, the overlay has to take all input.
    virtual void showLoadingLayer(bool show) = 0;

protected:
    ~FeedbackHelperBase() = default;

    int _maxAttachedPictureCount = 3;
};

}  // namespace orrin
