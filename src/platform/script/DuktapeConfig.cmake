# Build step: the engine's shipped configured header with our block appended,
# and the amalgamated source and API header copied beside it, so that their
# "duk_config.h" includes find ours. Run with -DSRC_DIR -DBLOCK -DOUT_DIR.
# Files are rewritten only when they change, so an unchanged engine is not rebuilt.
file(READ ${SRC_DIR}/duk_config.h shipped)
file(READ ${BLOCK} ours)
set(config "${shipped}${ours}")
set(old "")
if(EXISTS ${OUT_DIR}/duk_config.h)
  file(READ ${OUT_DIR}/duk_config.h old)
endif()
if(NOT old STREQUAL config)
  file(WRITE ${OUT_DIR}/duk_config.h "${config}")
endif()
foreach(f duktape.h duktape.c)
  configure_file(${SRC_DIR}/${f} ${OUT_DIR}/${f} COPYONLY)
endforeach()
