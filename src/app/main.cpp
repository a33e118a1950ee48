/*
 * Hands the command line to Tessaro_ausfuehren and returns its exit code.
 */
#include "app/start.h"

int main(int argc, char** argv)
{
    return Tessaro_ausfuehren(argc, argv);
}
