// The program's start-up as its entry runs it, ending at the first paint of
// the main window. Run in a working folder with the files that come with it.
#include "erste_zeichnung.h"

#include "app/start.h"

int main(int argc, char** argv)
{
    return Tessaro_ausfuehren(argc, argv, [](QWidget& hauptfenster) { new Nach_erster_Zeichnung(&hauptfenster); });
}
