/*
 * Holds the picture names from construction until onExit, where the base class finishes first and
 * the textures are dropped afterwards.
 */
#include "game/events/EventDialog.h"

#include "engine/render/TextureCache.h"

using namespace engine;

EventDialog::EventDialog(uint8_t backdropOpacity, std::vector<std::string> largePictures)
    : _largePictures(std::move(largePictures)) {
    _bgOpacity = backdropOpacity;
}

void EventDialog::onExit() {
    DialogBase::onExit();
    for (const std::string& picture : _largePictures) TextureCache::get().removeTextureForKey(picture);
}
