#pragma once

#include <string>

// Where feedback goes and how it is signed. Like `kBaseUrl`, these belong to a deployment: set them before launch.
// Nothing is sent to an empty address.
namespace orrin {

inline std::string kFeedbackUrl = "https://feedback.trundle.example/api/v2/feedbackinsert";

// The service's file store, which takes the pictures.
inline std::string kGetTokenUrl = "https://files.trundle.example/api/v1/token";
inline std::string kPreUploadFileUrl = "https://files.trundle.example/api/v1/preUpload";
inline std::string kUploadFileUrl = "https://files.trundle.example/api/v1/upload";

/// Signs messages. This value is the local server's.
inline std::string kMd5Key = "trundle_localKey";

/// Moves the four addresses to other sites, such as "https://example.org". An empty site clears its addresses.
void setFeedbackSites(const std::string& messageSite, const std::string& fileSite);

}  // namespace orrin
