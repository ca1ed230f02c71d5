#include "TavrinHost.h"

int main(int argc, char** argv)
{
    return RunTavrin(argc, argv);
}
