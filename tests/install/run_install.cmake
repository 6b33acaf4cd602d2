# Installs the game into a fresh prefix, then plays its first seconds from another folder: the
# installed game must find its own content in share/vidiru and reach the main menu.
set(root "${CMAKE_CURRENT_BINARY_DIR}/install_test")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${root}/prefix RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with status ${rc}")
endif()
foreach(f bin/vidiru share/vidiru/scenes/scene_menu_utama.json share/applications/vidiru.desktop
          share/icons/hicolor/48x48/apps/vidiru.png share/icons/hicolor/256x256/apps/vidiru.png)
  if(NOT EXISTS "${root}/prefix/${f}")
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
execute_process(COMMAND ${root}/prefix/bin/vidiru --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^vidiru [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version printed \"${version}\" with status ${rc}")
endif()
execute_process(COMMAND ${root}/prefix/bin/vidiru --headless --store ${root}/store.json --log ${root}/trace.log
    --script ${SCRIPT}
  WORKING_DIRECTORY ${root}/elsewhere RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not reach the main menu (status ${rc})")
endif()
file(READ "${root}/trace.log" trace)
if(NOT trace MATCHES "content: ${root}/prefix/share/vidiru")
  message(FATAL_ERROR "the installed game did not use its installed content")
endif()
