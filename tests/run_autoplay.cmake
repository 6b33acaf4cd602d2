# The game plays itself from a fresh store on one device class: it must pass the splash screen and
# the menu and reach the first chapter, and end either at the end of the story (status 0) or at a
# scene that has no walkthrough yet (status 3), saying so.
set(store "${CMAKE_CURRENT_BINARY_DIR}/autoplay_store_${DEVICE}")
file(REMOVE "${store}")
execute_process(COMMAND ${VIDIRU} --headless --autoplay --store ${store} --device ${DEVICE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message("${out}")
if(NOT (rc EQUAL 0 OR rc EQUAL 3))
  message(FATAL_ERROR "autoplay on ${DEVICE} failed with status ${rc}")
endif()
foreach(step "-- splash_screen" "-- scene_menu_utama" "scene_dibully_di_awal")
  string(FIND "${out}" "${step}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "autoplay on ${DEVICE} never reached \"${step}\"")
  endif()
endforeach()
if(rc EQUAL 3 AND NOT out MATCHES "autoplay stopped in \"[a-z_0-9]+\"")
  message(FATAL_ERROR "autoplay on ${DEVICE} stopped without saying where")
endif()
