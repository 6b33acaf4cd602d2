# Plays one walkthrough (tests/walkthroughs/SCENE.txt) from its scene on one device class against a
# fresh store, printing the story log. A first line "#! ..." adds options.
get_filename_component(source_dir "${SCRIPT}/../../.." ABSOLUTE)
get_filename_component(scene ${SCRIPT} NAME_WE)
set(store "${CMAKE_CURRENT_BINARY_DIR}/walkthrough_store_${scene}_${DEVICE}")
file(REMOVE "${store}")
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra "")
if(first_line MATCHES "^#!(.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${VIDIRU} --headless --store ${store} --scene ${scene} --device ${DEVICE} --story-log
  ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "walkthrough ${scene} on ${DEVICE} failed with status ${rc}")
endif()
