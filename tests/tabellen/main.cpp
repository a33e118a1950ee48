/*
 * Runs the rule tests and window tests of tables together.
 */
#include "test_tabellenfenster.h"
#include "test_tabellenregeln.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Tabellenregeln, Test_Tabellenfenster>(argc, argv);
}
