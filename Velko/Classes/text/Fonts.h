#pragma once

#include <string>

inline const std::string kSystemFontName;
inline const std::string kSystemBoldFontName = "sans-serif-medium";

/// Forces system fonts, for text whose script is not known beforehand, until `enableTTF`.
void disableTTF();
void enableTTF();
/// False while disabled, and in languages that the game's own font does not serve.
bool shouldUseTTF();

// A TrueType file while `shouldUseTTF`, else a system font's name.
const std::string& defaultFontName();
const std::string& defaultLightFontName();
const std::string& defaultBoldFontName();

const std::string& defaultSystemFont();
const std::string& defaultSystemLightFont();
const std::string& defaultSystemBoldFont();
