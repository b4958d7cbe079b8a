/*
 * Forwards the launch's early reading and decoding to SplashScene, and owns the one AppDelegate.
 */
#include "game/app/Startup.h"

#include <memory>

#include "game/app/AppDelegate.h"
#include "game/app/SplashScene.h"

void startApplication() {
    static std::unique_ptr<AppDelegate> delegate;
    // On a second call the new delegate is built before the old one is destroyed.
    delegate = std::make_unique<AppDelegate>();
}

void decodeFirstPicturesAhead() {
    SplashScene::decodePicturesAhead();
}

void readFirstFilesAhead() {
    SplashScene::readSheets();
}
