# A few seeds of the restless player on one device class (tools/monkey), from the splash screen
# through every chapter to the end of the story: no crash, hang or soft lock, and the monkey did
# give its own input.
execute_process(COMMAND python3 ${SOURCE_DIR}/tools/monkey 3 --first ${FIRST} --device ${DEVICE} --game ${VIDIRU}
    --jobs 2 --timeout 120
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the monkey runs on ${DEVICE} found something (status ${rc})")
endif()
if(NOT out MATCHES " ([1-9][0-9]*) extra inputs in all")
  message(FATAL_ERROR "the monkey gave no input of its own on ${DEVICE}")
endif()
if(NOT out MATCHES "3 x ${DEVICE} from splash_screen: autoplay: the story is over")
  message(FATAL_ERROR "not every monkey run on ${DEVICE} played to the end of the story")
endif()
