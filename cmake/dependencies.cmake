# System libraries, all from Debian packages (see scripts/setup).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

# stb (implementations in libstb.so), toml++ (Debian builds it as a shared library; only
# engine/store includes it) and tinygltf (a shared library that uses stb_image).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(TINYGLTF REQUIRED IMPORTED_TARGET tinygltf)
# PNG row by row within the size its header gives; zlib measures the data stream against it.
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
# Ogg Vorbis through the reference decoder, which copes with damaged files.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
