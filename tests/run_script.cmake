# Runs one headless play script against a fresh store. A first line "#! --scene NAME ..." adds options.
# Scripts run from the repository's root, so a fixture is named by its path there
# ("#! --scene tests/fixtures/ui_fixture.json").
get_filename_component(source_dir "${SCRIPT}/../../.." ABSOLUTE)
get_filename_component(name ${SCRIPT} NAME_WE)
set(store "${CMAKE_CURRENT_BINARY_DIR}/script_store_${name}")
file(REMOVE "${store}")
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra "")
if(first_line MATCHES "^#!(.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${VIDIRU} --headless --store ${store} ${extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${name} failed with status ${rc}")
endif()
