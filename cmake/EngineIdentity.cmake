# Build step: the engine's identity, a SHA-256 of every source compiled into
# the library (our sources and headers, the schema, and the script engine's
# distributed source with our configuration), each file by its path and its
# own SHA-256, so that a calculation can say which engine made it. Run at
# every build with -DSOURCE_DIR -DDUKTAPE_DIR -DOUT; the output is rewritten
# only when the identity changes, so that an unchanged tree does not rebuild.
file(GLOB_RECURSE ours RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.c ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.inc
     ${SOURCE_DIR}/src/*.sql ${SOURCE_DIR}/src/*.cmake ${SOURCE_DIR}/include/*.h)
list(SORT ours)
set(listing "")
foreach(f ${ours})
  file(SHA256 ${SOURCE_DIR}/${f} sum)
  string(APPEND listing "${f} ${sum}\n")
endforeach()
foreach(f duktape.c duktape.h duk_config.h)
  file(SHA256 ${DUKTAPE_DIR}/${f} sum)
  string(APPEND listing "duktape/${f} ${sum}\n")
endforeach()
string(SHA256 identity "${listing}")

string(CONCAT text "// Made by cmake/EngineIdentity.cmake: do not edit.\n"
       "#include \"platform/steel/CEngineIdentity.h\"\n\n"
       "const char* CEngineIdentity::Get()\n{\n    return \"${identity}\";\n}\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE ${OUT} "${text}")
endif()
