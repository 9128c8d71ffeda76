// The Drevane program.
#include "mainwin/startup.h"

int main(int argc, char** argv)
{
    return drevane_Main(argc, argv);
}
