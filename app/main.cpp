// Tarvenix, the school bell program.
#include "foundation/ProgramStartup.h"

int main(int argc, char** argv)
{
    return ProgramMain(argc, argv);
}
