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
configure_file(${SRC_DIR}/duktape.h ${OUT_DIR}/duktape.h COPYONLY)

# Small patches of the engine's source, so that the time limit holds
# whatever a script does (the hooks are defined in DuktapeConfig.h). A changed
# engine whose source no longer holds a patched spot fails the build here.
file(READ ${SRC_DIR}/duktape.c source)
function(patch_engine what old new)
  string(FIND "${source}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "duktape.c: the spot for the patch ${what} is not there")
  endif()
  string(REPLACE "${old}" "${new}" patched "${source}")
  set(source "${patched}" PARENT_SCOPE)
endfunction()
# The regular-expression matcher runs no instructions, so the executor never
# asks for the clock while it backtracks: it asks itself every so many steps.
patch_engine("regexp deadline"
  "if (re_ctx->steps_count >= re_ctx->steps_limit) {"
  "if (re_ctx->steps_count >= re_ctx->steps_limit ||\n\t\t    ((re_ctx->steps_count & TAVRIN_DUK_REGEXP_STEPS) == 0 && TAVRIN_DUK_TIME_IS_UP(re_ctx->thr))) {")
# A throw past the deadline is caught by no catch and runs no finally: no script
# code runs again in that call, and the call stack unwinds at once.
patch_engine("no catch after the deadline"
  "\t\t\t\tif (DUK_CAT_HAS_CATCH_ENABLED(cat)) {\n\t\t\t\t\tDUK_ASSERT(DUK_CAT_GET_TYPE(cat) == DUK_CAT_TYPE_TCF);\n\n\t\t\t\t\tDUK_DDD(DUK_DDDPRINT(\"before catch part 1"
  "\t\t\t\tif (TAVRIN_DUK_TIME_IS_UP(thr)) {\n\t\t\t\t\tduk_hthread_catcher_unwind_norz(thr, act);\n\t\t\t\t\tcontinue;\n\t\t\t\t}\n\t\t\t\tif (DUK_CAT_HAS_CATCH_ENABLED(cat)) {\n\t\t\t\t\tDUK_ASSERT(DUK_CAT_GET_TYPE(cat) == DUK_CAT_TYPE_TCF);\n\n\t\t\t\t\tDUK_DDD(DUK_DDDPRINT(\"before catch part 1")
# The executor asks for the clock before it runs an instruction, and an error
# thrown there takes the line of the instruction before that one in the
# bytecode: for a loop that jumps to itself ("for (;;) {}") a line before the
# loop, outside the rule script when the loop is its first statement. The stop
# is told at the instruction it stopped (the call never resumes there).
patch_engine("time limit told where it stopped"
  "\t\tDUK_ERROR_RANGE(thr, \"execution timeout\");"
  "\t\tif (thr->ptr_curr_pc != NULL) {\n\t\t\t(*thr->ptr_curr_pc)++;\n\t\t}\n\t\tDUK_ERROR_RANGE(thr, \"execution timeout\");")
# A name of global code that is an own data property of the global object is
# read and written where it stands, as a function's own variables are: the
# general path finds the name once to know it is bound and again to read or
# write it, and rule scripts do little else. Accessors, inherited names, the
# scopes of with statements and exotic objects take the general path.
patch_engine("global names in place"
  "\t\t\ttarget = ((duk_hobjenv *) env)->target;\n\t\t\tDUK_ASSERT(target != NULL);\n"
  "\t\t\ttarget = ((duk_hobjenv *) env)->target;\n\t\t\tDUK_ASSERT(target != NULL);\n\t\t\tduk_small_int_t tavrin_bound = -1;\n\t\t\tif (!((duk_hobjenv *) env)->has_this && !DUK_HOBJECT_HAS_EXOTIC_BEHAVIOR(target) && !DUK_HSTRING_HAS_ARRIDX(name)) {\n\t\t\t\tduk_int_t tavrin_e_idx, tavrin_h_idx;\n\t\t\t\tif (duk_hobject_find_entry(thr->heap, target, name, &tavrin_e_idx, &tavrin_h_idx)) {\n\t\t\t\t\tif (!DUK_HOBJECT_E_SLOT_IS_ACCESSOR(thr->heap, target, tavrin_e_idx)) {\n\t\t\t\t\t\tout->value = DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(thr->heap, target, tavrin_e_idx);\n\t\t\t\t\t\tout->attrs = DUK_HOBJECT_E_GET_FLAGS(thr->heap, target, tavrin_e_idx);\n\t\t\t\t\t\tout->env = env;\n\t\t\t\t\t\tout->holder = target;\n\t\t\t\t\t\tout->has_this = 0;\n\t\t\t\t\t\treturn 1;\n\t\t\t\t\t}\n\t\t\t\t\ttavrin_bound = 1;\n\t\t\t\t} else {\n\t\t\t\t\tduk_hobject *tavrin_proto = DUK_HOBJECT_GET_PROTOTYPE(thr->heap, target);\n\t\t\t\t\ttavrin_bound = tavrin_proto != NULL && duk_hobject_hasprop_raw(thr, tavrin_proto, name);\n\t\t\t\t}\n\t\t\t}\n")
patch_engine("global names looked up once"
  "\t\t\t\tfound = duk_hobject_hasprop_raw(thr, target, name);\n"
  "\t\t\t\tfound = tavrin_bound >= 0 ? (duk_bool_t) tavrin_bound : duk_hobject_hasprop_raw(thr, target, name);\n")
# A var declaration of global code that meets no binding (its name is nowhere on
# the global object or its prototypes) appends the global object's new entry
# itself, as the general definition of a property ends up doing: a run declares
# some dozens. Other scopes and exotic objects take the general path.
patch_engine("global declarations appended"
  "\tduk_push_hobject(thr, holder);\n\tduk_push_hstring(thr, name);\n\tduk_push_tval(thr, val);\n\tduk_xdef_prop(thr, -3, prop_flags); /* [holder name val] -> [holder] */\n"
  "\tif (!DUK_HOBJECT_IS_DECENV(env) && !DUK_HOBJECT_HAS_EXOTIC_BEHAVIOR(holder) && !DUK_HSTRING_HAS_ARRIDX(name)) {\n\t\tduk_int_t tavrin_e_idx = duk__hobject_alloc_entry_checked(thr, holder, name);\n\t\tDUK_HOBJECT_E_SET_FLAGS(thr->heap, holder, tavrin_e_idx, prop_flags & DUK_PROPDESC_FLAGS_MASK);\n\t\ttv = DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(thr->heap, holder, tavrin_e_idx);\n\t\tDUK_TVAL_SET_TVAL(tv, val);\n\t\tDUK_TVAL_INCREF(thr, tv);\n\t\treturn 0;\n\t}\n\tduk_push_hobject(thr, holder);\n\tduk_push_hstring(thr, name);\n\tduk_push_tval(thr, val);\n\tduk_xdef_prop(thr, -3, prop_flags); /* [holder name val] -> [holder] */\n")
set(old_source "")
if(EXISTS ${OUT_DIR}/duktape.c)
  file(READ ${OUT_DIR}/duktape.c old_source)
endif()
if(NOT old_source STREQUAL source)
  file(WRITE ${OUT_DIR}/duktape.c "${source}")
endif()
