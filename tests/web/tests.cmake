# The web build (web/, built by scripts/web) played in Debian's headless Chromium at a phone's
# view with touch (run.mjs, puppeteer-core from package-lock.json). scripts/test builds the web
# folder and names it here; a tree configured without it has no browser test.
set(IRONHIVE_WEB_SITE "" CACHE PATH "the web build the browser tests play (scripts/web)")
if(IRONHIVE_WEB_SITE)
    add_test(NAME browser_play
             COMMAND node ${IH_TEST_DIR}/run.mjs ${IRONHIVE_WEB_SITE}
                     --screenshot ${CMAKE_CURRENT_BINARY_DIR}/browser_phone.png)
    # Started among the first: it takes a quarter minute of real time, most of it waiting.
    set_tests_properties(browser_play PROPERTIES TIMEOUT 600 COST 1000)
endif()
