find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

# Only the engine links these.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image libmpg123 freetype2 libcurl libcrypto zlib libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
