#pragma once

#include <string>

/// The address of the game server's API, ending in "/api/". No request is made while it is empty. Set it before launch.
inline std::string kBaseUrl = "https://api.trundle.example/api/";
