find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_library(CHIPMUNK chipmunk REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET
    sdl2 glesv2 libunibreak
    minizip zlib pugixml liburiparser)
# Opened by the engine when first needed instead of linked: with the many libraries that they bring, they would hold
# up the first frame. Only their headers are used at build time.
pkg_check_modules(LOADED_LIBS REQUIRED IMPORTED_TARGET SDL2_image SDL2_mixer libcurl freetype2 harfbuzz fontconfig)
# Opened when first needed as well. Its header is the engine's and the local server's; tests that make keys link it.
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
# Linked only into the local server's HTTP module, which the server opens as it starts.
pkg_check_modules(HTTP_LIBS REQUIRED IMPORTED_TARGET cpp-httplib)

# The baker's modules come from Debian's packages, which another Python first on PATH would not see.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
