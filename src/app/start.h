#pragma once

class QApplication;
class QTranslator;
class TForm1;

// The program's name and icon, and the system's dialogs in German.
void Anwendung_einrichten(QApplication& app, QTranslator& qt_deutsch);

// Centred at its designed size first, as it shows when it is restored, then
// maximised and active.
void Hauptfenster_zeigen(TForm1& hauptfenster);
