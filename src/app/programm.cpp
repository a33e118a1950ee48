#include "app/programm.h"

#include "editor/status_text.h"
#include "game/tform1.h"

Programm::Programm(Umgebung& u) : umgebung(u)
{
}

Programm::~Programm() = default;

void Programm::Fenster_erzeugen()
{
    Form1 = std::make_unique<TForm1>(*this);
    Status_anzeigen();
}

void Programm::Status_anzeigen()
{
    const QString text = Status_Text(daten.Satz);
    if (Form1)
        Form1->setWindowTitle(text);
}
