/*
 * Fills a task set with a built-in example: four questions on European cities, each an opening
 * with four endings. The count in the header is taken from the table, so an added entry keeps it
 * right.
 */
#include "data/aufgabensatz.h"

#include <QStringList>

namespace {

struct Beispielaufgabe {
    const char16_t* anfang;
    const char16_t* enden[4];
    // Bit k is set when ending k, counted from 1, is true; bit 0 stays clear. 22 = 2 + 4 + 16
    // marks endings 1, 2 and 4.
    unsigned char wahrheitswerte;
};

const Beispielaufgabe Beispiele[] = {
    {u"Die Stadt Genua liegt ...",
     {u"in Italien.", u"am Mittelmeer.", u"an der Adria.", u"südlich von Mailand."},
     22},
    {u"Die Stadt Göteborg liegt...",
     {u"in Schweden.", u"westlich von Stockholm.", u"auf einer Insel.", u"an einer Meeresküste."},
     22},
    {u"Sankt Petersburg ...",
     {u"ist ein russische Stadt.", u"war ein Sitz von Zaren.", u"hat mehr Einwohner als Moskau.",
      u"liegt näher zu Finnland als zu Moskau."},
     22},
    {u"Wien ...",
     {u"ist die Hauptstadt Österreichs.", u"liegt an der Drau.", u"liegt am Rhein.",
      u"liegt näher bei München als bei Budapest."},
     2},
};

} // namespace

void Beispielsatz_laden(Aufgabensatz& satz)
{
    Setzen(satz.Kopf.Satz_Thema, QStringLiteral("Europäische Städte"));
    Setzen(satz.Kopf.Satz_Anzahl, QString::number(std::size(Beispiele)));
    int t = 1;
    for (const Beispielaufgabe& b : Beispiele) {
        Aufgabe& aufgabe = satz.Nr(t++);
        Setzen(aufgabe.Aussagenanfang, QString::fromUtf16(b.anfang));
        // The endings of a task count from 1, the array from 0.
        for (int k = 1; k <= 4; ++k)
            Setzen(Aussagenende(aufgabe, k), QString::fromUtf16(b.enden[k - 1]));
        aufgabe.Wahrheitswerte[0] = b.wahrheitswerte;
    }
}
