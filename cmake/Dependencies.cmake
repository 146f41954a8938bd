find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Pulse REQUIRED IMPORTED_TARGET libpulse)

# Only the header: the game itself needs no JVM.
set(TONVALE_JDK /usr/lib/jvm/default-java CACHE PATH "The JDK that provides jni.h")
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${TONVALE_JDK}/include ${TONVALE_JDK}/include/linux)
