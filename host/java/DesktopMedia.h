#pragma once

#include <optional>
#include <string>

#include "host/java/FileChooser.h"

namespace host {

class JavaMethods;

/// Stands in for a phone's picture picker and gallery.
class DesktopMedia {
public:
    DesktopMedia(JavaMethods& methods, bool interactive);

    /// None stands for a player who has denied the game their pictures.
    void setPickedPicture(std::optional<std::string> path) { _pickedPicture = std::move(path); }

private:
    void pick();
    /// The game deletes what it is given when it has done with it, so it only ever gets a copy.
    void handOver(const std::string& path);
    bool saveToGallery(const std::string& path, const std::string& album, const std::string& fileName) const;

    JavaMethods& _methods;
    const bool _interactive;
    /// Empty until set: a driven picker is then cancelled, an interactive one asks.
    std::optional<std::string> _pickedPicture = std::string();
    unsigned _copies = 0;
    FileChooser _chooser;
};

}  // namespace host
