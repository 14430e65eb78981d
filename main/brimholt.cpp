// The composition root: for now a headless start that reports its version.
#include <cstdio>

int main()
{
    std::printf("Brimholt %s\n", BH_VERSION);
    return 0;
}
