#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class Umgebung;
struct Fensterskalierung;

// A small dialog with a fixed border, centred on the screen: its caption, its
// designed client size scaled to the screen and the window's font of the
// screen's width. Returns the scale factor s.
int Kleinen_Dialog_einrichten(QDialog* dialog, Umgebung& umgebung, const QString& titel, const QSize& groesse,
                              bool fett);
// The same with a scaling of the caller's choice.
int Kleinen_Dialog_einrichten(QDialog* dialog, const Fensterskalierung& skalierung, const QString& titel,
                              const QSize& groesse, bool fett);

// A button with the standard glyph: OK is the dialog's default button.
enum class Knopfart { Ok, Abbrechen };
QPushButton* Bildknopf(QDialog* dialog, const QString& name, Knopfart art, int s, int links, int oben);
