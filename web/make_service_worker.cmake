# Writes the page's service worker into the web build folder: the template with the files it
# keeps and a cache name made from those files' contents, so that every build that changes any
# of them is a new cache. The worker is rewritten only when that changes.
#   cmake -DWEB_DIR=... -DTEMPLATE=... -DKEPT="a|b|c" -P make_service_worker.cmake
string(REPLACE "|" ";" kept "${KEPT}")
set(digests "")
set(quoted "")
foreach(name IN LISTS kept)
    if(NOT EXISTS ${WEB_DIR}/${name})
        message(FATAL_ERROR "The service worker would keep ${name}, which the build lacks")
    endif()
    file(SHA256 ${WEB_DIR}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 build_hash "${digests}")
string(SUBSTRING ${build_hash} 0 16 TINSELFIT_BUILD_HASH)
list(JOIN quoted ", " TINSELFIT_KEPT_FILES)
configure_file(${TEMPLATE} ${WEB_DIR}/tinselfit-sw.js @ONLY)
