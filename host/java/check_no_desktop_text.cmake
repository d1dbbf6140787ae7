# libtinselfit.so carries nothing of the desktop's stand-in host.
file(STRINGS "${LIBRARY}" desktop_texts REGEX "the game has not started|I/Host|Host\\.METHOD")
if(desktop_texts)
    message(FATAL_ERROR "desktop texts in ${LIBRARY}: ${desktop_texts}")
endif()
