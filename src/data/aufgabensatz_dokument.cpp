#include "data/aufgabensatz_dokument.h"

Aufgabensatz_Dokument::Aufgabensatz_Dokument(QObject* eltern)
    : QObject(eltern), m_satz(std::make_unique<Aufgabensatz>())
{
}

Aufgabensatz_Dokument::~Aufgabensatz_Dokument() = default;

void Aufgabensatz_Dokument::Beispiel_laden()
{
    Aendern([](Aufgabensatz& satz) { Beispielsatz_laden(satz); });
}

void Aufgabensatz_Dokument::Laden(const QString& datei)
{
    Aufgabensatz_laden(*m_satz, datei);
    emit Geaendert();
}

void Aufgabensatz_Dokument::Speichern(const QString& datei)
{
    Aufgabensatz_schreiben(*m_satz, datei);
    m_gesichert = true;
}
