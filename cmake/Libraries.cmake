# The system's libraries; tools/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 freetype2 stb pugixml libcurl libzip libsodium)
pkg_check_modules(ART REQUIRED IMPORTED_TARGET cairo librsvg-2.0 freetype2 stb pugixml)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(TINYGLTF tinygltf REQUIRED)

add_library(engine-libraries INTERFACE)
target_link_libraries(engine-libraries INTERFACE PkgConfig::ENGINE ${TINYGLTF} Threads::Threads)
