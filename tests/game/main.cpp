/*
 * Hands the three test classes to Testlauf and returns its result.
 */
#include "test_hauptfenster.h"
#include "test_namensdialog.h"
#include "test_spielregeln.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Spielregeln, Test_Hauptfenster, Test_Namensdialog>(argc, argv);
}
