#pragma once

#include <string>

#include "Velko/Classes/dialogs/DialogBase.h"

namespace voui {

class UnifiedButton;

/// A message and one button, which reports 0. It stays up through a custom scene transition.
///
///     ConfirmDialog::Builder(text).setTitle(title).setAutoCancel().show();
class ConfirmDialog : public orrin::DialogBase {
public:
    /// Good for the frame in which it was made. Texts are shown as given: pass them through L_STR.
    class Builder {
    public:
        explicit Builder(const std::string& message);

        Builder& setTitle(const std::string& title);
        Builder& setButtonText(const std::string& text);
        /// A touch outside the panel then closes the dialog, without a result.
        Builder& setAutoCancel();
        Builder& setCallback(Callback callback);
        /// Null when there is no scene to show it on, or the dialog could not be made.
        ConfirmDialog* show();

    private:
        ConfirmDialog* _dialog;  ///< Null when the panel's picture is missing.
    };

    bool init(const std::string& message);

protected:
    void makeContent() override;

private:
    void addTitle(const std::string& title);

    std::string _message;
    UnifiedButton* _button = nullptr;
};

}  // namespace voui
