// The module is a library a host may load at any time, not only one it links
// at start: loaded with dlopen into a running process, it loads and answers.
// A module whose thread-locals claim the static block at start (the
// initial-exec model) fails to load so ("cannot allocate memory in static TLS
// block").
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// QVCommon::Calstr(const wchar_t*), as the linker names it.
const char kCalstr[] = "_ZN8QVCommon6CalstrEPKw";

// In a child, so that the module's load and unload steps run apart from this
// process, which has the same code linked in: 0 when the module loaded and
// worked "1+2*3" out to 7; 2 when it did not load; 3 without the function; 4
// for another answer.
int LoadAndCall()
{
    void* module = dlopen(TAVRIN_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Calstr = double (*)(const wchar_t*);
    auto calstr = reinterpret_cast<Calstr>(dlsym(module, kCalstr));
    if (!calstr) return 3;
    const double answer = calstr(L"1+2*3");
    dlclose(module);
    return answer == 7 ? 0 : 4;
}

TEST(ModuleLoad, AHostThatLoadsTheModuleAtRunTimeGetsAnswers)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(LoadAndCall());
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status)) << "2: not loaded, 3: no function, 4: another answer";
}

} // namespace
