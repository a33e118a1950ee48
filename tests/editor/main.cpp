/*
 * Runs the editor's eight test classes as one program, handing them with the command line to
 * Testlauf, whose return value becomes the exit code.
 */
#include "test_editorfenster.h"
#include "test_editorregeln.h"
#include "test_editorsitzung.h"
#include "test_eingabefelder.h"
#include "test_eingaberegeln.h"
#include "test_klassenordner.h"
#include "test_passwortfenster.h"
#include "test_passwortregeln.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Passwortregeln, Test_Editorregeln, Test_Eingaberegeln, Test_Passwortfenster,
                    Test_Editorfenster, Test_Eingabefelder, Test_Editorsitzung,
                    Test_Klassenordner>(argc, argv);
}
