/*
 * Hands the six results test classes to one shared runner, whose return value becomes the exit
 * code.
 */
#include "test_ergebnisdaten.h"
#include "test_ergebnisfenster.h"
#include "test_fehler_wiederholen.h"
#include "test_klassenordner.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Ergebnisdaten, Test_Gesamtprotokoll, Test_Ergebniszellen, Test_Ergebnisfenster, Test_Klassenordner,
                    Test_Fehler_wiederholen>(argc, argv);
}
