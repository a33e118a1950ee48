/*
 * Runs the installation and package tests in one program.
 */
#include "test_installation.h"
#include "test_paket.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Installation, Test_Paket>(argc, argv);
}
