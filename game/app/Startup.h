#pragma once

/// Creates the application delegate, which `engine::Application::getCurrent` answers from then on. It lives until the
/// process ends, or until a second call replaces it. The start-up hook and the desktop host both begin here.
void startApplication();
