#include "test_hauptfenster.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Hauptfenster>(argc, argv);
}
