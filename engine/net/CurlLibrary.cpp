#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/CryptoLibrary.h"

namespace engine {

bool CurlLibrary::load() {
    CryptoLibrary::get();  // Sets up the TLS library's own part before the HTTP library does.
    SharedLibrary library("libcurl.so.4", "every network request fails");
    library.find(easyInit, "curl_easy_init");
    library.find(easySetopt, "curl_easy_setopt");
    library.find(easyGetinfo, "curl_easy_getinfo");
    library.find(easyStrerror, "curl_easy_strerror");
    library.find(easyCleanup, "curl_easy_cleanup");
    library.find(slistAppend, "curl_slist_append");
    library.find(slistFreeAll, "curl_slist_free_all");
    library.find(multiInit, "curl_multi_init");
    library.find(multiSetopt, "curl_multi_setopt");
    library.find(multiAddHandle, "curl_multi_add_handle");
    library.find(multiRemoveHandle, "curl_multi_remove_handle");
    library.find(multiPerform, "curl_multi_perform");
    library.find(multiPoll, "curl_multi_poll");
    library.find(multiWakeup, "curl_multi_wakeup");
    library.find(multiInfoRead, "curl_multi_info_read");
    library.find(multiCleanup, "curl_multi_cleanup");
    decltype(&curl_global_init) globalInit = nullptr;
    library.find(globalInit, "curl_global_init");
    if (!library.isWhole()) return false;
    // Once for the process, before any handle, and here where no other thread can be using the library yet.
    if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
        log::error("Cannot set up the HTTP library, so every network request fails: %s", easyStrerror(result));
        return false;
    }
    return true;
}

}  // namespace engine
