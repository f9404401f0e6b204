// Tarvenix, the school bell program.
#include "app/ProgramStartup.h"

int main(int argc, char** argv)
{
    return ProgramMain(argc, argv);
}
