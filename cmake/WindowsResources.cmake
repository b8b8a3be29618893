# varnok_windows_resources(<target>): packaging/windows/varnok.rc in a Windows program: the icon,
# the version information with the project's version, and the manifest.
function(varnok_windows_resources target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/varnok.rc)
  target_compile_definitions(${target} PRIVATE
    VARNOK_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    VARNOK_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    VARNOK_VERSION_PATCH=${PROJECT_VERSION_PATCH})
endfunction()
