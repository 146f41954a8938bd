# `cmake --install` lays the game out as a Debian game, and scripts/package makes a .deb of that:
#   PREFIX/games/tonvale                     the program, which finds its assets in ../share/tonvale
#   PREFIX/share/tonvale/assets, content     what the build baked beside its programs
#   PREFIX/share/applications, icons, metainfo, man/man6, doc/tonvale
# A build folder keeps working as it is: the program looks in ../assets first.

# Both name where the game is published; a distributor sets them to its real home.
set(TONVALE_APP_ID "org.example.tonvale" CACHE STRING "Id of the desktop entry and the AppStream component")
set(TONVALE_HOMEPAGE "https://tonvale.example.org/" CACHE STRING
    "Home page; the AppStream screenshots lie at its docs/screenshots/")

# The pictures that scripts/screenshots writes into docs/screenshots, with their captions.
set(screenshots
    "songs|The song list, with a song's preview playing"
    "play|A song in play: shoot the tiles as they reach the line"
    "levels|The level path"
    "shop|The shop's guns")
set(TONVALE_SCREENSHOTS "")
foreach(entry ${screenshots})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 caption)
    set(kind "")
    if(TONVALE_SCREENSHOTS STREQUAL "")
        set(kind " type=\"default\"")
    endif()
    string(APPEND TONVALE_SCREENSHOTS "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
           "      <image>${TONVALE_HOMEPAGE}docs/screenshots/${name}.png</image>\n    </screenshot>\n")
endforeach()
string(TIMESTAMP TONVALE_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(desktop/install/tonvale.metainfo.xml.in ${CMAKE_BINARY_DIR}/${TONVALE_APP_ID}.metainfo.xml @ONLY)

add_custom_command(
    OUTPUT tonvale.6.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tonvale> -DVERSION=${PROJECT_VERSION} -DOUTPUT=tonvale.6
            -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMAND gzip -9nf tonvale.6
    DEPENDS tonvale ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
    COMMENT "Writing the manual page"
    VERBATIM)
add_custom_target(manual ALL DEPENDS tonvale.6.gz)

cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH baked)
install(TARGETS tonvale RUNTIME DESTINATION games)
install(DIRECTORY ${baked}/assets ${baked}/content DESTINATION share/tonvale)
install(DIRECTORY ${baked}/desktop/icons DESTINATION share)
install(FILES desktop/install/tonvale.desktop DESTINATION share/applications RENAME ${TONVALE_APP_ID}.desktop)
install(FILES ${CMAKE_BINARY_DIR}/${TONVALE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/tonvale.6.gz DESTINATION share/man/man6)
install(FILES desktop/install/copyright DESTINATION share/doc/tonvale)
