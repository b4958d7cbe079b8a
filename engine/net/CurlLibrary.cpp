#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/io/CryptoLibrary.h"

namespace engine {
namespace {

const CurlLibrary* load() {
    static CurlLibrary functions;
    CryptoLibrary::get();  // Sets up the TLS library's own part before the HTTP library does.
    SharedLibrary library("libcurl.so.4", "every network request fails");
    library.find(functions.easyInit, "curl_easy_init");
    library.find(functions.easySetopt, "curl_easy_setopt");
    library.find(functions.easyGetinfo, "curl_easy_getinfo");
    library.find(functions.easyStrerror, "curl_easy_strerror");
    library.find(functions.easyCleanup, "curl_easy_cleanup");
    library.find(functions.slistAppend, "curl_slist_append");
    library.find(functions.slistFreeAll, "curl_slist_free_all");
    library.find(functions.multiInit, "curl_multi_init");
    library.find(functions.multiSetopt, "curl_multi_setopt");
    library.find(functions.multiAddHandle, "curl_multi_add_handle");
    library.find(functions.multiRemoveHandle, "curl_multi_remove_handle");
    library.find(functions.multiPerform, "curl_multi_perform");
    library.find(functions.multiPoll, "curl_multi_poll");
    library.find(functions.multiWakeup, "curl_multi_wakeup");
    library.find(functions.multiInfoRead, "curl_multi_info_read");
    library.find(functions.multiCleanup, "curl_multi_cleanup");
    decltype(&curl_global_init) globalInit = nullptr;
    library.find(globalInit, "curl_global_init");
    if (!library.isWhole()) return nullptr;
    // Once for the process, before any handle, and here where no other thread can be using the library yet.
    if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
        log::error("Cannot set up the HTTP library, so every network request fails: %s",
                   functions.easyStrerror(result));
        return nullptr;
    }
    return &functions;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    static const CurlLibrary* const library = load();
    return library;
}

}  // namespace engine
