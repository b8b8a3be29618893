# Windows: what `make package` ships of varnok.exe (whose resources WindowsResources.cmake adds),
# built with the program: the portable zip (the stripped varnok.exe and the READMEs in one
# folder) and the per-user installer made with NSIS (packaging/windows/varnok.nsi). Tests: the
# program imports only Windows' own DLLs, only functions that Windows 7 has, and stays under 1 MB
# stripped; the installer refuses Windows Vista, installs, starts and uninstalls cleanly under
# Wine.
if(NOT TARGET varnok_win32_exe)
  return()
endif()

set(VARNOK_PACKAGE_NAME varnok-${PROJECT_VERSION}-windows-x64)
set(staged ${PROJECT_BINARY_DIR}/package/${VARNOK_PACKAGE_NAME})
set(zip ${PROJECT_BINARY_DIR}/${VARNOK_PACKAGE_NAME}.zip)
set(installer ${PROJECT_BINARY_DIR}/${VARNOK_PACKAGE_NAME}-setup.exe)
set(readmes ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/engineering.md)

add_custom_command(OUTPUT ${staged}/varnok.exe ${staged}/README.md ${staged}/engineering.md
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}
  COMMAND ${CMAKE_STRIP} --strip-all -o ${staged}/varnok.exe $<TARGET_FILE:varnok_win32_exe>
  COMMAND ${CMAKE_COMMAND} -E copy ${readmes} ${staged}
  DEPENDS varnok_win32_exe ${readmes}
  COMMENT "Staging the stripped varnok.exe and the READMEs")
# The same times in every zip made from the same files.
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/package
          ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip "--mtime=2000-01-01 00:00:00 UTC"
          ${VARNOK_PACKAGE_NAME}
  DEPENDS ${staged}/varnok.exe ${staged}/README.md ${staged}/engineering.md
  COMMENT "Portable zip ${VARNOK_PACKAGE_NAME}.zip")

find_program(MAKENSIS makensis REQUIRED)
set(nsi ${PROJECT_SOURCE_DIR}/packaging/windows/varnok.nsi)
set(icon ${PROJECT_SOURCE_DIR}/packaging/windows/varnok.ico)
add_custom_command(OUTPUT ${installer}
  COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPROGRAM_DIR=${staged} -DICON=${icon}
          -DOUTFILE=${installer} ${nsi}
  DEPENDS ${nsi} ${icon} ${staged}/varnok.exe ${staged}/README.md ${staged}/engineering.md
  COMMENT "Installer ${VARNOK_PACKAGE_NAME}-setup.exe")
add_custom_target(windows_package ALL DEPENDS ${zip} ${installer})

if(VARNOK_BUILD_TESTS)
  add_test(NAME windows.exe_imports_and_size
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-windows-exe
                   ${CMAKE_OBJDUMP} ${staged}/varnok.exe)
  # Starts on Windows 7 SP1: every imported function is in Windows 7 (packaging/windows/imports.txt).
  add_test(NAME windows.exe_runs_on_windows7
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-windows-imports
                   ${CMAKE_OBJDUMP} ${staged}/varnok.exe
                   ${PROJECT_SOURCE_DIR}/packaging/windows/imports.txt)
endif()
# The installed program is started and driven by the window's program test.
if(VARNOK_BUILD_TESTS AND VARNOK_WINE_DIR AND TARGET win32_program_test)
  add_test(NAME windows.installer
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-windows-installer
                   ${VARNOK_WINE_DIR} ${installer} $<TARGET_FILE:win32_program_test>)
  set_tests_properties(windows.installer PROPERTIES TIMEOUT 300 RESOURCE_LOCK wine_desktop)
endif()
