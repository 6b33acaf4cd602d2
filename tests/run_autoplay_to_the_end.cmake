# The game plays itself to the end of the story on one device class (from the splash, or from the
# chapter FROM), in English or in language LANG, and must be back at the main menu with the story
# marked finished in its store (and the language still the one played).
set(store "${CMAKE_CURRENT_BINARY_DIR}/autoplay_to_the_end_${DEVICE}${LANG}")
file(REMOVE "${store}")
set(from)
set(lang)
if(FROM)
  set(from --scene ${FROM})
  if(DEFINED LANG)
    # Started in a chapter the menu's language panel is never passed: the store holds the language.
    file(WRITE "${store}" "{\"id_bahasa\": ${LANG}}\n")
  endif()
elseif(DEFINED LANG)
  set(lang --lang ${LANG})
endif()
execute_process(COMMAND ${VIDIRU} --headless --autoplay --store ${store} --device ${DEVICE} ${from} ${lang}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "the story is over and the game is back at the main menu")
  message(FATAL_ERROR "autoplay on ${DEVICE} did not play to the end of the story (status ${rc})")
endif()
file(READ "${store}" saved)
if(NOT saved MATCHES "\"sudah_tamat\": 1")
  message(FATAL_ERROR "autoplay on ${DEVICE} reached the menu without \"sudah_tamat\" = 1 in the store")
endif()
if(DEFINED LANG AND NOT saved MATCHES "\"id_bahasa\": ${LANG}[,\n]")
  message(FATAL_ERROR "autoplay on ${DEVICE} did not play the story in language ${LANG}")
endif()
