/*
 * Hands both Moodle test classes to Testlauf and returns its result.
 */
#include "test_moodlefenster.h"
#include "test_moodleregeln.h"
#include "testlauf.h"

int main(int argc, char** argv)
{
    return Testlauf<Test_Moodleregeln, Test_Moodlefenster>(argc, argv);
}
