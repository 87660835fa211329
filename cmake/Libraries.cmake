find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
foreach(package box2d CURL OpenSSL SQLite3 SQLiteCpp fmt spdlog GTest benchmark)
  find_package(${package} REQUIRED)
endforeach()

add_library(ember-server-dependencies INTERFACE)
target_link_libraries(ember-server-dependencies INTERFACE
  PkgConfig::HTTPLIB SQLiteCpp SQLite::SQLite3 OpenSSL::Crypto spdlog::spdlog Threads::Threads)
