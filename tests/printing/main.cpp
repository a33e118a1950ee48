/*
 * Hands five test classes to Testlauf and returns its result as exit code.
 */
#include "test_druckbild.h"
#include "test_druckfenster.h"
#include "test_pdf.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Aufgabensatz_Druck, Test_Ergebnis_Druck, Test_Druckmasse, Test_Druckfenster, Test_Pdf_Druck>(
        argc, argv);
}
