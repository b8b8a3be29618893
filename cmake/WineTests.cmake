# Windows programs built on Linux run their tests under Wine: ctest starts each test program
# through cmake/wine/wine-run, in a prefix and a session of the build folder's own (WINE_DIR:
# build folder/wine), which the fixture "wine" brings up before the first test and ends after
# the last.
set(VARNOK_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # Read when each executable target is made, so before the folders that make them.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine/wine-run ${VARNOK_WINE_DIR})
endif()
