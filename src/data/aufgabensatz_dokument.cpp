/*
 * Wraps the task set so that every replacement or change made here is announced and settles the
 * saved flag. Loading and saving touch the flag only after the file work has succeeded.
 */
#include "data/aufgabensatz_dokument.h"

Aufgabensatz_Dokument::Aufgabensatz_Dokument(QObject* eltern)
    : QObject(eltern), m_satz(std::make_unique<Aufgabensatz>())
{
}

Aufgabensatz_Dokument::~Aufgabensatz_Dokument() = default;

void Aufgabensatz_Dokument::Beispiel_laden()
{
    Beispielsatz_laden(*m_satz);
    Geaendert_melden(true);
}

void Aufgabensatz_Dokument::Laden(const QString& datei)
{
    Aufgabensatz_laden(*m_satz, datei);
    Geaendert_melden(true);
}

void Aufgabensatz_Dokument::Speichern(const QString& datei)
{
    Aufgabensatz_schreiben(*m_satz, datei);
    Gesichert_setzen(true);
}

void Aufgabensatz_Dokument::Bearbeitung_begonnen()
{
    Gesichert_setzen(false);
}

void Aufgabensatz_Dokument::Geaendert_melden(bool gesichert)
{
    // A slot called directly by this signal still sees the old value of Gesichert(); the flag
    // follows afterwards.
    emit Geaendert();
    Gesichert_setzen(gesichert);
}

void Aufgabensatz_Dokument::Gesichert_setzen(bool gesichert)
{
    if (m_gesichert == gesichert)
        return;
    m_gesichert = gesichert;
    emit Gesichert_geaendert(gesichert);
}
