#pragma once

#include <QString>

// The questions at the end of a game, as the player reads them.
inline const QString Ende_Frage = QStringLiteral(
    "Es liegen keine weiteren Aufgaben zu diesem Thema\nvor. \nSie können über 'Datei/ Datei öffnen' mit einem "
    "\nneuen Thema starten.\n\nWollen Sie das Einzel-Ergebnis des gerade beendeten\nSpiels speichern ?");
inline const QString Stopp_Frage = QStringLiteral("Wirklich abbrechen ?");
inline const QString Stopp_Speichern_Frage = QStringLiteral(
    "Das Gesamtergebnis dieses Durchgangs wird \nautomatisch unter den letzten 20 Gesamt-Ergebnissen\ngespeichert."
    "\nSollen auch die Einzel-Ergebnisse dieses Durchgangs\ngespeichert werden ?");
