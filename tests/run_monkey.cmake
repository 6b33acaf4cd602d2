# A couple of seeds of the restless player on one device class (tools/monkey): no crash, hang or
# soft lock, and the monkey did give its own input. They start a year later and play to the end of
# the story: in the house chapter before it the restless input still knocks the walkthrough off its
# path at the axe and the balance walk (tools/monkey from the splash shows where).
execute_process(COMMAND python3 ${SOURCE_DIR}/tools/monkey 2 --first ${FIRST} --device ${DEVICE} --game ${VIDIRU}
    --from scene_game_rumah_vidiru_ke_2 --only-from --jobs 2 --timeout 120
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the monkey runs on ${DEVICE} found something (status ${rc})")
endif()
if(NOT out MATCHES " ([1-9][0-9]*) extra inputs in all")
  message(FATAL_ERROR "the monkey gave no input of its own on ${DEVICE}")
endif()
