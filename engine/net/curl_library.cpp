/*
 * Loads libcurl at run time and gathers its functions in one CurlLibrary table. curlLibrary() does
 * this once per process, and later calls return the same table or the same null, so a failed load
 * is not tried again.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/platform/log.h"

namespace eng {

namespace {

// Fills `to` with the function `name` of the opened library; false when it is missing.
template <typename F>
bool find(void* handle, const char* name, F& to, std::string& missing) {
    to = reinterpret_cast<F>(dlsym(handle, name));
    // Only the first missing name is kept, so open() can look up everything and check once at the
    // end.
    if (!to && missing.empty()) missing = name;
    return to != nullptr;
}

const CurlLibrary* open() {
    static CurlLibrary lib;
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a transfer. The handle
    // is not closed on success, because the table points into the library.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        log::error(std::string("http: libcurl cannot be opened: ") + (why ? why : "not found"));
        return nullptr;
    }
    CURLcode (*globalInit)(long) = nullptr;
    std::string missing;
    find(handle, "curl_global_init", globalInit, missing);
    find(handle, "curl_easy_init", lib.easyInit, missing);
    find(handle, "curl_easy_setopt", lib.easySetopt, missing);
    find(handle, "curl_easy_getinfo", lib.easyGetinfo, missing);
    find(handle, "curl_easy_cleanup", lib.easyCleanup, missing);
    find(handle, "curl_easy_strerror", lib.easyStrerror, missing);
    find(handle, "curl_multi_init", lib.multiInit, missing);
    find(handle, "curl_multi_add_handle", lib.multiAddHandle, missing);
    find(handle, "curl_multi_remove_handle", lib.multiRemoveHandle, missing);
    find(handle, "curl_multi_perform", lib.multiPerform, missing);
    find(handle, "curl_multi_info_read", lib.multiInfoRead, missing);
    find(handle, "curl_multi_poll", lib.multiPoll, missing);
    find(handle, "curl_multi_wakeup", lib.multiWakeup, missing);
    find(handle, "curl_multi_cleanup", lib.multiCleanup, missing);
    if (!missing.empty()) {
        log::error("http: libcurl lacks " + missing);
        return nullptr;
    }
    // This must come after the check for missing functions, since `globalInit` could be null
    // before it.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log::error("http: libcurl does not start");
        return nullptr;
    }
    return &lib;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    static std::once_flag once;
    static const CurlLibrary* lib = nullptr;
    std::call_once(once, [] { lib = open(); });
    return lib;
}

}  // namespace eng
