# Every library comes from Debian's packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

add_library(tp_thirdparty INTERFACE)
target_link_libraries(tp_thirdparty INTERFACE
  PkgConfig::SDL2 ICU::uc ICU::i18n ICU::data SQLite::SQLite3 nlohmann_json::nlohmann_json Threads::Threads)

if(TRIPEAKS_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TRIPEAKS_BENCH)
  find_package(benchmark REQUIRED)
endif()
