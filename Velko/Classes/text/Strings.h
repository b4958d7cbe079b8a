#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "Velko/Classes/util/CheckedFormat.h"

namespace orrin {

using StringTable = std::unordered_map<std::string, std::string>;

/// Builds the tables for English and for the current language from the SDK's, the app's and the extra folder's files.
void loadStrings();
void reloadStrings();
/// Merges the SDK's own texts for a language into `table`.
void loadVelkoStrings(int language, StringTable& table);
/// Merges the tables under `folder`, such as a downloaded event's, and keeps doing so on every later load.
void setExtraStringTableDir(const std::string& folder);

/// The text of `key` in the current language, else in English, else the key itself.
std::string L_STR(const std::string& key);

/// Fills the text of `key` with the checked formatter. A translation that does not fit the arguments gives way to the
/// English text, and that to the key.
std::string formatLocalized(const std::string& key, FormatArgs args);

/// `L_FMT("Go to level %d", 7)`.
template <typename... Args>
std::string L_FMT(const std::string& key, const Args&... args) {
    return formatLocalized(key, {args...});
}

/// For a sprite frame named "..._en.png", the current language's variant when there is one.
std::string getLocalizedImage(const std::string& name);

/// Picks from texts keyed by language code, as the server sends them; English or empty when ours is not there.
std::string getLocalizedString(const std::map<std::string, std::string>& texts);

}  // namespace orrin
