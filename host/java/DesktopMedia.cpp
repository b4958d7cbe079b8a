/*
 * Answers the calls that pick a picture and save one to the gallery. A picked file is copied into
 * a folder of the game's own, and the game is given the path of the copy. That folder is emptied
 * at construction, so no copy lasts beyond the next start. An interactive run uses a file chooser
 * and the user's pictures folder, a driven one a preset path and the writable folder.
 */
#include "host/java/DesktopMedia.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/services/JavaEntries.h"
#include "host/java/JavaMethods.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using velko::PickedImage;

namespace host {
namespace {

using Text = const std::string&;

std::string copiesFolder() {
    return files::getWritablePath() + "picked/";
}

/// The user's pictures folder, which the desktop may have given a name in their language. Empty without a home.
std::string findPicturesFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configHome && *configHome ? configHome : home + std::string("/.config");

    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::istringstream lines(files::readText(config + "/user-dirs.dirs"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kSetting) || !line.ends_with('"')) continue;
        // With HOME at /home/me, the line XDG_PICTURES_DIR="$HOME/Bilder" gives /home/me/Bilder.
        // The -1 drops the closing quote.
        std::string folder = line.substr(kSetting.size(), line.size() - kSetting.size() - 1);
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home);
        // A relative or empty folder is passed over, and the search goes on to the fallback below.
        if (files::isAbsolute(folder)) return folder;
    }
    return home + std::string("/Pictures");
}

}  // namespace

DesktopMedia::DesktopMedia(JavaMethods& methods, bool interactive) : _methods(methods), _interactive(interactive) {
    files::removeDirectory(copiesFolder());  // What a run left that ended with the form open.

    methods.add("pickImage", [this] { pick(); });
    methods.add("saveImageToGallery", [this](Text path, Text album, Text fileName) {
        // The file is written during the call and only its outcome waits, so the game may delete
        // the source right after. 0 means saved, 1 failed.
        _methods.replyLater([code = saveToGallery(path, album, fileName) ? 0 : 1] { entry::onImageSaved(code); });
    });
}

void DesktopMedia::pick() {
    // No value at all means that access is denied, while an empty path means that nothing was
    // preset.
    if (!_pickedPicture) {
        return _methods.replyLater([] { entry::onImagePicked({}, PickedImage::kNoPermission); });
    }
    if (_interactive && _pickedPicture->empty()) {
        // A request made while the chooser is open starts no second one.
        if (_chooser.isOpen() || _chooser.open([this](Text path) { handOver(path); })) return;
        log::warn("Choosing a picture needs zenity or kdialog");
    }
    // After a chooser that would not open, the path is still empty, and handOver reports a
    // cancelled pick.
    _methods.replyLater([this, path = *_pickedPicture] { handOver(path); });
}

void DesktopMedia::handOver(Text path) {
    std::error_code error;
    // A relative path is taken from the working directory. The error_code form does not throw on a
    // bad one.
    const Bytes picture = files::read(std::filesystem::absolute(path, error));
    // The number rises with each attempt, failed ones included, so two picks in a run never share
    // a file.
    const std::string copy = copiesFolder() + "picture" + std::to_string(++_copies) + files::extension(path);
    if (picture.empty() || !files::write(copy, picture, files::Access::kOwnerOnly)) {
        return entry::onImagePicked({}, PickedImage::kCancelled);
    }
    entry::onImagePicked(copy, PickedImage::kPicked);
}

bool DesktopMedia::saveToGallery(Text path, Text album, Text fileName) const {
    const std::string gallery = _interactive ? findPicturesFolder() : files::getWritablePath() + "Pictures";
    const std::string name = album + '/' + fileName;
    const Bytes picture = files::read(path);
    // Writing comes last and happens only if all the tests pass. The album and file name come from
    // the caller, so a name like "../x" must not lead out of the gallery.
    return !gallery.empty() && !picture.empty() && files::staysInsideFolder(name) &&
           files::write(gallery + '/' + name, picture);
}

}  // namespace host
