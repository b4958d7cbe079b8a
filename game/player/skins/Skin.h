#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/io/JsonFwd.h"
#include "game/player/skins/SkinKind.h"

/// One look for one part of a level: a record of the catalogue, or the gift on a travel postcard.
class Skin : public engine::Ref {
public:
    using Polygon = std::vector<engine::Vec2>;

    Skin();
    ~Skin() override;

    /// Unique within its kind.
    int getId() const { return _id; }
    /// In coins; 0 or less when it is not for sale.
    int getPrice() const { return _price; }
    /// Classic index at which progress towards this skin starts to count.
    int getLevel() const { return _level; }
    /// Classic index at which it becomes free; 0 or less for never.
    int getUnlockLevel() const { return _unlockLevel; }
    kSkinType getSkinType() const { return _skinType; }
    void setSkinType(kSkinType kind) { _skinType = kind; }

    /// Index of the travel event that gave it; -1 for a built-in skin.
    int getEventId() const { return _eventId; }
    bool isEventSkin() const { return _eventId > 0; }
    /// Makes this the skin of that kind on that event's postcard.
    void setEvent(kSkinType kind, int eventIndex);
    const std::string& getEventDir() const { return _eventDir; }
    void setEventDir(const std::string& dir) { _eventDir = dir; }
    /// True while a postcard skin's files are not on the device; it cannot be worn then.
    bool isLoading() const { return _loading; }
    void setLoading(bool loading) { _loading = loading; }

    /// The look parameters. Their keys belong to the level objects; numbers and points are written as text.
    const engine::Json& getConfig() const { return *_config; }
    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    engine::Vec2 getVec2(const std::string& key) const;

    /// The collision outline of a postcard's ball, as convex polygons. Read from the config on first use.
    const std::vector<Polygon>& getEventBallPhysics();
    void loadEventBallPhysics();

    friend void from_json(const engine::Json& record, Skin& skin);

private:
    int _id = 0;
    int _price = 0;
    int _level = 0;
    kSkinType _skinType = kSkinType::kBall;
    int _unlockLevel = 0;
    int _eventId = -1;
    bool _loading = false;
    std::string _eventDir;
    std::unique_ptr<engine::Json> _config;
    bool _eventBallPhysicsLoaded = false;
    std::vector<Polygon> _eventBallPhysics;
};
