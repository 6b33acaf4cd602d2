# A couple of seeds of the restless player on one device class (tools/monkey): no crash, hang or
# soft lock, and the monkey did give its own input. COUNT seeds from FIRST (2), from the splash or
# only from the chapter FROM.
if(NOT COUNT)
  set(COUNT 2)
endif()
set(from)
if(FROM)
  set(from --from ${FROM} --only-from)
endif()
execute_process(COMMAND python3 ${SOURCE_DIR}/tools/monkey ${COUNT} --first ${FIRST} --device ${DEVICE} --game ${VIDIRU}
    ${from} --jobs 2 --timeout 120
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the monkey runs on ${DEVICE} found something (status ${rc})")
endif()
if(NOT out MATCHES " ([1-9][0-9]*) extra inputs in all")
  message(FATAL_ERROR "the monkey gave no input of its own on ${DEVICE}")
endif()
