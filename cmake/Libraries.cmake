find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# SDL2_mixer's pkg-config file passes feature macros (_XOPEN_SOURCE=600 hides POSIX calls) that would also
# make the shared precompiled headers unusable; keep only its include folders.
get_target_property(sdl_options PkgConfig::SDL INTERFACE_COMPILE_OPTIONS)
list(FILTER sdl_options EXCLUDE REGEX "^-D|^-pthread$")
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
foreach(package box2d CURL OpenSSL SQLite3 SQLiteCpp fmt spdlog GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()

add_library(ember-server-dependencies INTERFACE)
target_link_libraries(ember-server-dependencies INTERFACE
  PkgConfig::HTTPLIB SQLiteCpp SQLite::SQLite3 OpenSSL::Crypto spdlog::spdlog Threads::Threads)
