#pragma once

/// Hears when the files of a postcard have been downloaded.
class EventAchievementListener {
public:
    virtual void onEventAchievementLoadFinished(int /*eventIndex*/) {}
    /// For a postcard with a skin. The kinds are kSkinType numbers: as the download began, and as the files say.
    virtual void onEventThemeLoadFinished(int /*previousKind*/, int /*kind*/, int /*skinId*/) {}

protected:
    ~EventAchievementListener() = default;
};
