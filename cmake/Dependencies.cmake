# System libraries; scripts/packages.txt names their packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(benchmark REQUIRED)         # benchmark::benchmark
find_package(CLI11 REQUIRED)             # CLI11::CLI11
find_package(CURL REQUIRED)              # CURL::libcurl
find_package(fmt REQUIRED)               # fmt::fmt
find_package(GTest REQUIRED)             # GTest::gmock
find_package(nlohmann_json REQUIRED)     # nlohmann_json::nlohmann_json
find_package(OpenSSL REQUIRED)           # OpenSSL::Crypto
find_package(Protobuf REQUIRED)          # protobuf::libprotobuf, protobuf::libprotoc, protobuf::protoc
find_package(pugixml REQUIRED)           # pugixml::pugixml
find_package(spdlog REQUIRED)            # spdlog::spdlog
find_package(tsl-ordered-map REQUIRED)   # tsl::ordered_map
find_package(ZLIB REQUIRED)              # ZLIB::ZLIB

# Linked as PkgConfig::<name>. Asio, GLM and protozero are headers only.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# The mixer's own dependencies add feature macros, which would keep the precompiled header from being used.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
