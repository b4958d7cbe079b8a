#pragma once

/// Creates the application delegate, which `engine::Application::getCurrent` answers from then on. It lives until the
/// process ends, or until a second call replaces it. The start-up hook and the desktop host both begin here.
void startApplication();

/// Has the picture threads decode the first screen's pictures, which take longest of all that the first frame needs.
/// Safe on any thread once the application exists, before the device does; the launch asks for them again.
void decodeFirstPicturesAhead();

/// Reads the files that the first screen parses and that need neither the display nor the data folder: the level's
/// sprite sheets. For the thread that launches, before the device exists; the launch reads what is still unread.
void readFirstFilesAhead();
