#pragma once

#include <curl/curl.h>

#include "engine/core/SharedLibrary.h"

namespace engine {

/// The HTTP library's functions that the client uses. The library is loaded by the first request rather than with the
/// program, which would make the launch wait for it and the many libraries that it brings.
struct CurlLibrary : LoadedTable<CurlLibrary> {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_setopt) multiSetopt = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

private:
    friend LoadedTable;
    bool load();
};

/// The loaded library, for code that only runs once a request has got a handle.
inline const CurlLibrary& curl() {
    return *CurlLibrary::get();
}

}  // namespace engine
