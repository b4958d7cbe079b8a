/*
 * Holds one changeable, program-wide address for the privacy and terms pages.
 */
#pragma once

#include <string>

namespace orrin {

inline std::string kPrivacyUrl = "https://www.trundle.example/privacy.html";
inline std::string kTermsUrl = "https://www.trundle.example/useragreement.html";

}  // namespace orrin
