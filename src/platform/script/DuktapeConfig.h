
/*
 *  Our own settings, appended to the engine's shipped configuration by the
 *  build (see DuktapeConfig.cmake). Rule scripts are project data: every run
 *  must be stoppable, so the executor counts instructions and asks the
 *  control now and then whether the run's time is up.
 */
#if !defined(TAVRIN_DUK_CONFIG_INCLUDED)
#define TAVRIN_DUK_CONFIG_INCLUDED

/* The engine is linked into our module and stays inside it: a host that loads
 * an engine of its own never meets ours. */
#if defined(__GNUC__)
#undef DUK_EXTERNAL_DECL
#undef DUK_EXTERNAL
#define DUK_EXTERNAL_DECL __attribute__ ((visibility("hidden"))) extern
#define DUK_EXTERNAL __attribute__ ((visibility("hidden")))
#endif

/* Every run makes a fresh global environment; with the built-in functions as
 * light functions (no object of their own) it costs a few dozen objects
 * instead of some four hundred. Objects grow their property tables in larger
 * steps: rule scripts fill their globals one declaration at a time. */
#if !defined(DUK_USE_LIGHTFUNC_BUILTINS)
#define DUK_USE_LIGHTFUNC_BUILTINS
#endif
#undef DUK_USE_HOBJECT_ENTRY_MINGROW_ADD
#undef DUK_USE_HOBJECT_ENTRY_MINGROW_DIVISOR
#define DUK_USE_HOBJECT_ENTRY_MINGROW_ADD 32
#define DUK_USE_HOBJECT_ENTRY_MINGROW_DIVISOR 4

#if !defined(DUK_USE_INTERRUPT_COUNTER)
#define DUK_USE_INTERRUPT_COUNTER
#endif

#undef DUK_USE_EXEC_TIMEOUT_CHECK
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) tavrin_script_time_is_up((udata))

/* Once a run's time is up it ends whatever the script does (see the patches in
 * DuktapeConfig.cmake): the regular-expression matcher looks at the clock every
 * TAVRIN_DUK_REGEXP_STEPS steps, and a throw past the deadline passes every
 * catch and finally clause. */
#define TAVRIN_DUK_TIME_IS_UP(thr) tavrin_script_time_is_up((thr)->heap->heap_udata)
#define TAVRIN_DUK_REGEXP_STEPS 0x3FFUL

/* Rule scripts are small: a thousand nested calls is far beyond any of them,
 * and few enough that a stopped run unwinds at once. */
#undef DUK_USE_CALLSTACK_LIMIT
#define DUK_USE_CALLSTACK_LIMIT 1000

#if defined(__cplusplus)
extern "C" {
#endif
/* Nonzero once the run of the heap whose allocation udata this is is past its deadline. */
duk_bool_t tavrin_script_time_is_up(void *udata);
#if defined(__cplusplus)
}
#endif

#endif /* TAVRIN_DUK_CONFIG_INCLUDED */
