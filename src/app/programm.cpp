#include "app/programm.h"

#include "editor/status_text.h"
#include "editor/tform_passwort.h"
#include "editor/tform_passwort_aendern.h"
#include "editor/tform_speich.h"
#include "editor/tform_thema.h"
#include "game/tform1.h"
#include "game/tform_name.h"
#include "printing/tform_dat_dr_einstellung.h"
#include "results/tform_einzel_ergebnis.h"
#include "results/tform_ges_ergebnis.h"
#include "search/tform_suchen.h"
#include "ui/fensterbau.h"
#include "ui/tform_info.h"

Programm::Programm(Umgebung& u) : umgebung(u)
{
}

Programm::~Programm() = default;

void Programm::Fenster_erzeugen()
{
    Form1 = std::make_unique<TForm1>(*this);
    Form_Speich = std::make_unique<TForm_Speich>(*this);
    // The end of the editor's creation step: the main window has just loaded
    // its set, and both captions show it.
    Status_anzeigen();
    Form_Thema = std::make_unique<TForm_Thema>(*this);
    Form_Passwort = std::make_unique<TForm_Passwort>(*this);
    Form_Einzel_Ergebnis = std::make_unique<TForm_Einzel_Ergebnis>(*this);
    Form_Name = std::make_unique<TForm_Name>(*this);
    Form_Dat_Dr_Einstellung = std::make_unique<TForm_Dat_Dr_Einstellung>(*this);
    Form_Ges_Ergebnis = std::make_unique<TForm_Ges_Ergebnis>(*this);
    Form_suchen = std::make_unique<TForm_suchen>(*this);
    Form_Passwort_aendern = std::make_unique<TForm_Passwort_aendern>(*this);
    Form_Info = std::make_unique<TForm_Info>(*this);
}

void Programm::Status_anzeigen()
{
    const QString text = Status_Text(daten.Satz);
    if (Form1) {
        Titel_setzen(Form1.get(), text);
        Form1->Aufgabenzahl_pruefen();
    }
    if (Form_Speich)
        Titel_setzen(Form_Speich.get(), text);
}
