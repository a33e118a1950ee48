/*
 * Runs the rule tests and the window tests in one program.
 */
#include "test_suchfenster.h"
#include "test_suchregeln.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Suchregeln, Test_Suchfenster>(argc, argv);
}
