// What the feedback form says to the feedback service. Requests go one at a time: with pictures, first a token for the
// file store, then for each picture a pre-upload and, if the store lacks it, an upload; and last the message.

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/feedback/FeedbackDialog.h"
#include "Velko/Classes/feedback/FeedbackHelperBase.h"
#include "Velko/Classes/feedback/FeedbackService.h"
#include "Velko/Classes/feedback/PictureItem.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/text/Utf8.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

constexpr std::size_t kMaxContentBytes = 990;
constexpr std::chrono::seconds kTimeout{15};
constexpr int kHttpOk = 200;
constexpr float kSecondsBetweenPictures = 0.1f;
/// The access level that the file store is asked to give a picture.
constexpr const char* kAccess = "2";
/// A pre-upload's "ret" when the store lacks the file.
constexpr int kFileUnknown = 41104;

/// The service sees a form as a questionnaire; each of our fields is its first question.
Json asAnswer(const std::vector<std::string>& texts) {
    return Json::array({{{"answer", texts}, {"title", "1"}}});
}

std::string toUpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

}  // namespace

Json FeedbackDialog::generateFeedbackMessage(const FeedbackHelperBase* helper, const std::vector<std::string>& options,
                                             const std::string& content, const std::string& email) {
    const std::time_t now = clock::now();
    return {
        {"appversion", velko::getVersion()},
        {"content", asAnswer({std::string(truncateUtf8(content, kMaxContentBytes))})},
        {"country", velko::getCountry()},
        {"device", velko::getModel()},
        {"email", email},
        {"installversion", helper->getFirstInstallVersion()},
        {"language", toUpperCase(getFeedbackLang())},
        {"networktype", velko::getNetworkStatus()},
        {"option", asAnswer(options)},
        {"other_infor", helper->getOtherInfor()},
        {"package", velko::getPackage()},
        {"signature", md5(std::to_string(now) + kMd5Key)},
        {"status", "userId:" + std::to_string(game().getAccountId()) + ";" + helper->getStatusProperties()},
        {"sysversion", velko::getOsVersion()},
        {"time", now},
        {"time_user", helper->getTimeProperties()},
        {"uid", velko::getFirebaseAnalyticsID()},
        {"value", helper->getValueProperties()},
    };
}

// Requests

HttpRequest FeedbackDialog::createRequest(const std::string& url, const NetworkUtils::Fields& headers, Reply callback) {
    HttpClient::get().setConnectTimeout(kTimeout);
    HttpClient::get().setReadTimeout(kTimeout);

    HttpRequest request;
    request.url = url;
    for (const auto& [name, value] : headers) request.headers.push_back(name + ':' + value);
    request.callback = [callback = std::move(callback)](HttpResponse& response) {
        if (callback)
            callback(response.succeeded && response.status == kHttpOk, response.succeeded ? response.body : "");
    };
    return request;
}

void FeedbackDialog::rawPost(const std::string& url, const std::vector<std::string>& headerLines,
                             const std::string& body, Reply callback) {
    HttpRequest request = createRequest(url, {}, std::move(callback));
    request.method = HttpRequest::Method::kPost;
    if (!body.empty()) {
        request.body = body;
        request.headers.push_back("Content-Length:" + std::to_string(body.size()));
        request.headers.insert(request.headers.end(), headerLines.begin(), headerLines.end());
    }
    // The client fails an address that is empty or malformed like any other exchange.
    HttpClient::get().send(std::move(request));
}

void FeedbackDialog::POST(const std::string& url, const Json& body, Reply callback) {
    rawPost(url, {"Content-Type:application/json"}, dumpJson(body), std::move(callback));
}

FeedbackDialog::Reply FeedbackDialog::whileSending(Reply reply) {
    return guarded(this, [this, reply = std::move(reply)](bool ok, const std::string& body) {
        if (_sending) reply(ok, body);
    });
}

// The chain

void FeedbackDialog::send() {
    if (_pictures.empty()) return postMessage();

    getToken([this](bool ok, const std::string& body) {
        const Json data = ok ? member(parseJson(body), "data") : Json();
        if (!data.contains("token")) return finishSend(false);
        readField(data, "token", _uploadToken);

        uploadImages([this](bool uploaded) {
            if (!uploaded) return finishSend(false);
            _message["url"] = joinPictureUrls();
            postMessage();
        });
    });
}

void FeedbackDialog::getToken(Reply callback) {
    const std::string uid = velko::getFirebaseAnalyticsID();
    const std::string package = velko::getPackage();
    POST(kGetTokenUrl, {{"pkg", package}, {"signature", md5(uid + _helper->getApiKey() + package)}, {"uid", uid}},
         whileSending(std::move(callback)));
}

void FeedbackDialog::uploadImages(const UploadsDone& done) {
    _uploadQueue.clear();
    for (const PictureItem* picture : _pictures) {
        if (!_uploadedUrls.contains(picture->getPath())) _uploadQueue.push_back(picture->getPath());
    }
    preUploadImages(done);
}

void FeedbackDialog::preUploadImages(const UploadsDone& done) {
    const auto step = [this, done] {
        if (_uploadQueue.empty()) return done(true);
        const std::string path = std::move(_uploadQueue.front());
        _uploadQueue.pop_front();
        preUpload(path, done);
    };
    scheduleOnce(step, kSecondsBetweenPictures, "uploadImage");
}

void FeedbackDialog::preUpload(const std::string& path, const UploadsDone& done) {
    const std::string picture = files::readText(path);
    if (picture.empty()) return done(false);

    const auto onReply = [this, path, done](bool ok, const std::string& body) {
        const Json reply = parseJson(body);
        if (!reply.contains("ret") || reply["ret"] == kFileUnknown) return upload(path, done);
        if (!ok) return done(false);
        takePictureUrl(path, reply, done);
    };
    POST(kPreUploadFileUrl, {{"access", kAccess}, {"md5", md5(picture)}, {"token", _uploadToken}},
         whileSending(onReply));
}

void FeedbackDialog::upload(const std::string& path, const UploadsDone& done) {
    const auto onReply = [this, path, done](bool ok, const std::string& body) {
        if (!ok) return done(false);
        takePictureUrl(path, parseJson(body), done);
    };
    NetworkUtils::UPLOAD(kUploadFileUrl, {"file", path}, {{"access", kAccess}, {"token", _uploadToken}},
                         whileSending(onReply));
}

void FeedbackDialog::takePictureUrl(const std::string& path, const Json& reply, const UploadsDone& done) {
    const std::string url = opt(member(reply, "data"), "url", "");
    if (url.empty()) return done(false);
    _uploadedUrls[path] = url;
    if (_uploadQueue.empty()) return done(true);
    preUploadImages(done);
}

std::string FeedbackDialog::joinPictureUrls() const {
    std::string urls;
    for (const PictureItem* picture : _pictures) {
        const auto uploaded = _uploadedUrls.find(picture->getPath());
        if (uploaded == _uploadedUrls.end()) continue;
        urls += uploaded->second;
        if (picture != _pictures.back()) urls += ';';
    }
    return urls;
}

void FeedbackDialog::postMessage() {
    POST(kFeedbackUrl, _message, whileSending([this](bool ok, const std::string& /*body*/) { finishSend(ok); }));
}

}  // namespace orrin
