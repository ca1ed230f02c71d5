# Build step: the engine's identity, a SHA-256 of every source compiled into
# the library (our sources and headers, the schema, and the script engine's
# distributed source with our configuration), each file by its path and its
# own SHA-256, and of the versions of the libraries that compute with it, as
# their headers here say them (regular expressions, expressions, XML, SQLite),
# so that a calculation can say which engine made it: one built against
# another version of them is another. Run at every build with -DSOURCE_DIR
# -DDUKTAPE_DIR -DBOOST_REGEX_INCLUDE_DIR -DMUPARSER_INCLUDE_DIR
# -DPUGIXML_INCLUDE_DIR -DSQLITE_INCLUDE_DIR -DOUT; the output is rewritten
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
# A library's version, the lines of its header that say it, added to the
# listing. A header without them stops the build: an identity that left a
# library out would pass an engine built against another version.
function(add_library_version name header pattern)
  set(lines "")
  if(EXISTS "${header}")
    file(STRINGS "${header}" lines REGEX "${pattern}")
  endif()
  if(lines STREQUAL "")
    message(FATAL_ERROR "the engine's identity: ${header} says no version of ${name}")
  endif()
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(APPEND listing "library ${name}: ${line}\n")
  endforeach()
  set(listing "${listing}" PARENT_SCOPE)
endfunction()
add_library_version(boost-regex "${BOOST_REGEX_INCLUDE_DIR}/boost/version.hpp" "#define BOOST_VERSION ")
add_library_version(muparser "${MUPARSER_INCLUDE_DIR}/muParserDef.h" "ParserVersion = ")
add_library_version(pugixml "${PUGIXML_INCLUDE_DIR}/pugixml.hpp" "#[ \t]*define PUGIXML_VERSION ")
add_library_version(sqlite "${SQLITE_INCLUDE_DIR}/sqlite3.h" "#define SQLITE_(VERSION|SOURCE_ID) ")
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
