#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("tavrin 0.1");
        return 0;
    }
    std::fputs("usage: tavrin --version\n", stderr);
    return 2;
}
