# fast_float for a target other than the host (found through FastFloat_DIR, see the hidden preset
# other-target in cmake/presets/base.json). Debian's own package configuration would add the
# host's whole /usr/include to the include path, and the host's C library and libstdc++ headers
# must never reach a MinGW-w64 or other cross build. fast_float is header-only, so only its own
# folder is copied into the build folder and included from there.
set(VARNOK_FAST_FLOAT_HEADERS /usr/include/fast_float
    CACHE PATH "Folder of the fast_float headers (fast_float.h and its companions)")
if(NOT EXISTS ${VARNOK_FAST_FLOAT_HEADERS}/fast_float.h)
  set(FastFloat_FOUND FALSE)
  set(FastFloat_NOT_FOUND_MESSAGE
      "no fast_float.h in ${VARNOK_FAST_FLOAT_HEADERS}: install libfast-float-dev")
  return()
endif()

set(_varnok_fast_float_root ${CMAKE_BINARY_DIR}/fast_float-headers)
file(COPY ${VARNOK_FAST_FLOAT_HEADERS}/ DESTINATION ${_varnok_fast_float_root}/fast_float
     FILES_MATCHING PATTERN "*.h")

if(NOT TARGET FastFloat::fast_float)
  add_library(FastFloat::fast_float INTERFACE IMPORTED)
  set_target_properties(FastFloat::fast_float PROPERTIES
    INTERFACE_COMPILE_FEATURES cxx_std_11
    INTERFACE_INCLUDE_DIRECTORIES ${_varnok_fast_float_root})
endif()
unset(_varnok_fast_float_root)
