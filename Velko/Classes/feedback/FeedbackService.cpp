#include "Velko/Classes/feedback/FeedbackService.h"

namespace orrin {

void setFeedbackSites(const std::string& messageSite, const std::string& fileSite) {
    const auto address = [](const std::string& site, const char* path) { return site.empty() ? "" : site + path; };
    kFeedbackUrl = address(messageSite, "/api/v2/feedbackinsert");
    kGetTokenUrl = address(fileSite, "/api/v1/token");
    kPreUploadFileUrl = address(fileSite, "/api/v1/preUpload");
    kUploadFileUrl = address(fileSite, "/api/v1/upload");
}

}  // namespace orrin
