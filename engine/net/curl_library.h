#pragma once
// libcurl, opened the first time a transfer needs it. A game with no log server configured
// never maps it, nor the two dozen libraries it brings along (TLS, Kerberos, LDAP, SSH, IDN):
// about 5.5 MB of resident memory at 1280 x 720 on llvmpipe, 1 MB of it written by the
// dynamic loader and the libraries' own start-up. The header gives the types and constants
// only; the functions are looked up in the opened library.

#include <curl/curl.h>

namespace eng {

struct CurlLibrary {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multiWakeup)(CURLM*);
    CURLMcode (*multiCleanup)(CURLM*);
};

// The library, opened and initialised (curl_global_init) once for the process and never
// closed; null, with one error line in the log, when it cannot be opened or lacks one of the
// functions. Safe on any thread.
const CurlLibrary* curlLibrary();

}  // namespace eng
