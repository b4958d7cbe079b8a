#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "engine/io/Json.h"
#include "engine/ui/EditBox.h"

namespace engine::ui {
class ListView;
}

namespace velko {
struct PickedImage;
}

namespace orrin {

class FeedbackHelperBase;
class FeedbackItem;
class PictureItem;

/// The feedback form: reasons to tick, a free text, pictures and an e-mail address. A send that fails leaves the form
/// as it was, for another try.
///
/// The form itself is in FeedbackDialog.cpp, and the exchange with the feedback service in FeedbackProtocol.cpp.
class FeedbackDialog : public DialogBase, public engine::ui::EditBoxDelegate {
public:
    enum Result : int { kSent = 0, kClosed = 1 };
    using Reply = NetworkUtils::Callback;

    bool init(FeedbackHelperBase* helper);

    void onEnter() override;
    void onExit() override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;

    /// A signed message that describes the device and the player as they are now. A long `content` is cut.
    static engine::Json generateFeedbackMessage(const FeedbackHelperBase* helper,
                                                const std::vector<std::string>& options, const std::string& content,
                                                const std::string& email);

    // The service is not the game server, so none of these carries the session token. The callback always comes, in a
    // later frame.

    static engine::HttpRequest createRequest(const std::string& url, const NetworkUtils::Fields& headers,
                                             Reply callback);
    static void rawPost(const std::string& url, const std::vector<std::string>& headerLines, const std::string& body,
                        Reply callback);
    static void POST(const std::string& url, const engine::Json& body, Reply callback);

protected:
    void makeContent() override;

private:
    /// Called once: whether every picture now has its address.
    using UploadsDone = std::function<void(bool ok)>;

    void makeReasonRows(const engine::Json& params);
    void setAddPictureBtnVisible(bool visible);
    void onPicturePicked(const velko::PickedImage& picked);
    void deletePicture(PictureItem* picture);
    /// Brings the add button and the scroll bar in line with the number of pictures.
    void updatePictureList();
    bool hasRoomForPicture() const;
    void clearCachedPictures();
    void submit();
    void finishSend(bool ok);

    void send();
    void getToken(Reply callback);
    void uploadImages(const UploadsDone& done);
    void preUploadImages(const UploadsDone& done);
    void preUpload(const std::string& path, const UploadsDone& done);
    void upload(const std::string& path, const UploadsDone& done);
    void takePictureUrl(const std::string& path, const engine::Json& reply, const UploadsDone& done);
    std::string joinPictureUrls() const;
    void postMessage();
    /// Wraps a reply so that it is dropped once the form has left the scene.
    Reply whileSending(Reply reply);

    FeedbackHelperBase* _helper = nullptr;
    engine::Node* _addPictureButton = nullptr;
    engine::ui::ListView* _pictureList = nullptr;
    engine::ui::EditBox* _emailBox = nullptr;
    engine::ui::EditBox* _contentBox = nullptr;
    engine::Node* _clearButton = nullptr;
    std::vector<FeedbackItem*> _items;
    /// Oldest first; the list shows them the other way round.
    std::vector<PictureItem*> _pictures;
    /// Every file that the picker handed over, also those taken out of the form again.
    std::vector<std::string> _cachedFiles;

    bool _sending = false;
    engine::Json _message;
    /// By local path. It outlasts a failed send, so that no picture is uploaded twice.
    std::map<std::string, std::string> _uploadedUrls;
    std::deque<std::string> _uploadQueue;
    std::string _uploadToken;
};

}  // namespace orrin
