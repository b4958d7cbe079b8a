#pragma once

#include <string>

#include "host/java/FileChooser.h"

namespace host {

class JavaMethods;

/// Stands in for a phone's picture picker and gallery.
class DesktopMedia {
public:
    DesktopMedia(JavaMethods& methods, bool interactive);

    void setPickedPicture(std::string path) { _pickedPicture = std::move(path); }

private:
    void pick();
    /// The game deletes what it is given when it has done with it, so it only ever gets a copy.
    void handOver(const std::string& path);
    bool saveToGallery(const std::string& path, const std::string& album, const std::string& fileName) const;

    JavaMethods& _methods;
    const bool _interactive;
    std::string _pickedPicture;
    unsigned _copies = 0;
    FileChooser _chooser;
};

}  // namespace host
