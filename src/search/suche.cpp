/*
 * Compares task texts with the texts sought and works out which tasks a search walks through.
 * Suchlauf_bestimmen tests them in turn with Passt and only returns the result; showing the tasks
 * is left to the caller.
 */
#include "search/suche.h"

namespace {

// As many as a task's text fields hold.
constexpr int Verglichene_Zeichen = 100;

} // namespace

QString Vergleichstext(const QString& text)
{
    QString vergleich = text.left(Verglichene_Zeichen);
    for (QChar& zeichen : vergleich)
        if (zeichen >= u'a' && zeichen <= u'z')
            zeichen = QChar(zeichen.unicode() - u'a' + u'A');
    return vergleich;
}

bool Enthaelt(const QString& feld, const QString& gesucht)
{
    // The text sought is cut to 100 characters as well, so anything typed beyond that has no
    // effect.
    return Vergleichstext(feld).contains(Vergleichstext(gesucht));
}

bool Passt(const Aufgabe& aufgabe, const Suchtexte& texte)
{
    if (!texte.Aussagenanfang.isEmpty() && !Enthaelt(Text(aufgabe.Aussagenanfang), texte.Aussagenanfang))
        return false;
    if (texte.Aussagenende.isEmpty())
        return true;
    for (int k = 1; k <= 4; ++k)
        if (Enthaelt(Text(Aussagenende(aufgabe, k)), texte.Aussagenende))
            return true;
    return false;
}

Suchlauf Suchlauf_bestimmen(const Aufgabensatz& satz, const Suchtexte& texte, Suchbeginn beginn, int c)
{
    const int n = Anzahl(satz);
    Suchlauf lauf;
    // With 10 tasks and task 4 shown, a continued search starts at 5, and a find at 7 gives bis 7
    // and Freigeben. With task 10 shown it starts at 1. In an empty set bis stays 0.
    lauf.von = beginn == Suchbeginn::Weiter && c < n ? c + 1 : 1;
    for (int t = lauf.von; t <= n && !lauf.gefunden; ++t) {
        lauf.bis = t;
        lauf.gefunden = Passt(satz.Nr(t), texte);
    }
    if (!lauf.gefunden)
        lauf.weiter_suchen = Suchlauf::Weiter::Sperren;
    else
        lauf.weiter_suchen = lauf.bis == n ? Suchlauf::Weiter::Lassen : Suchlauf::Weiter::Freigeben;
    return lauf;
}
