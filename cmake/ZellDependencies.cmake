# The Debian packages behind the engine, each wrapped as an imported target.
find_package(PkgConfig REQUIRED)

# Irrlicht 1.8 ships neither a CMake config nor a pkg-config file.
find_path(IRRLICHT_INCLUDE_DIR irrlicht.h PATH_SUFFIXES irrlicht REQUIRED)
find_library(IRRLICHT_LIBRARY Irrlicht REQUIRED)
add_library(Irrlicht::Irrlicht UNKNOWN IMPORTED)
set_target_properties(Irrlicht::Irrlicht PROPERTIES
  IMPORTED_LOCATION "${IRRLICHT_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${IRRLICHT_INCLUDE_DIR}")

# Boost.Python is built against Debian's own interpreter; another python3 may come first on PATH.
set(Python3_EXECUTABLE /usr/bin/python3)
find_package(Python3 3.11 EXACT REQUIRED COMPONENTS Interpreter Development.Embed)
find_package(Boost 1.74 REQUIRED COMPONENTS python311 serialization filesystem)

find_package(pugixml REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(X11 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
# The sample's sounds are encoded by a tool of ours.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET theoradec ogg)
# The sample's video is encoded by a tool of ours.
pkg_check_modules(THEORAENC REQUIRED IMPORTED_TARGET theoraenc ogg)
find_package(Threads REQUIRED)

# The LZMA SDK comes as sources only. Never add /usr/include/lzma to the include path:
# liblzma's headers live there too.
add_library(lzmasdk_dec STATIC /usr/include/lzma/LzmaDec.c)
set_target_properties(lzmasdk_dec PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(lzmasdk_enc STATIC /usr/include/lzma/LzmaEnc.c /usr/include/lzma/LzFind.c)
target_compile_definitions(lzmasdk_enc PUBLIC _7ZIP_ST)
