/*
 * Prints a task set as a page head followed by blocks, each holding one task with its four
 * endings. The first head is drawn directly; after that `Druckfeder` does the paging, with one
 * callback for a page head and one for a task at its slot. A block's base is 400 times its slot,
 * and everything in it is placed relative to that base.
 */
#include "printing/aufgabensatz_druck.h"

#include "printing/druckseite.h"

#include <algorithm>

namespace {

constexpr int Punkte = 10;
constexpr int Aufgaben_je_Seite = 7;
// The right end of every line; the tick boxes stand left of it.
constexpr double Rechter_Rand = Seiteneinheiten;
constexpr double Kaestchen_links = 2150;
constexpr double Abstand_vor_Kaestchen = 25;

class Aufgabensatz_Druck {
public:
    Aufgabensatz_Druck(Zeichenflaeche& flaeche, const Aufgabensatz& satz, const Druckeinstellungen& e,
                       const QString& spielername, const std::function<QDateTime()>& jetzt)
        : m_feder(flaeche, Punkte), m_satz(satz), m_e(e), m_name(spielername), m_jetzt(jetzt)
    {
    }

    void Drucken()
    {
        // Only this head puts the topic at 800 and may carry the extra line; the callback's heads
        // use 600 and leave that line out.
        Kopf(800, true);
        // Only tasks of the set are printed, and never more than its slots hold.
        const int anzahl = Anzahl(m_satz);
        const int erste = m_e.alle ? 1 : std::max(m_e.von, 1);
        const int letzte = std::min(m_e.alle ? anzahl : m_e.bis, Max_Aufgaben);
        // Slot 1 has base 400, so its first text is at 470, just below the head's rule at 430;
        // slot 7 has base 2800 and its rule at 3220.
        const int plaetze =
            Plaetze_je_Seite(m_feder.flaeche, Aufgaben_je_Seite, [this](int g) { return Unterkante(400.0 * g); });
        m_feder.Seitenweise(erste, letzte, plaetze, [this] { Seitenkopf_drucken(); },
                            [this](int n, int platz) { Aufgabe_drucken(n, 400.0 * platz); });
    }

private:
    void Seitenkopf_drucken()
    {
        m_feder.Schrift_nehmen();
        Kopf(600, false);
    }

    void Kopf(double thema_x, bool erste_seite)
    {
        m_feder.Text(250, 200, QStringLiteral("Tessaro"), thema_x);
        m_feder.Text(thema_x, 200, QStringLiteral("Thema: ") + Text(m_satz.Kopf.Satz_Thema));
        // With the date on, the name has to end at 600, where the date begins.
        if (m_e.name)
            m_feder.Text(250, 280, m_name, m_e.datum ? 600 : Rechter_Rand);
        if (m_e.datum)
            m_feder.Text(600, 280, Gedruckt_am(m_jetzt()));
        if (erste_seite && m_e.erlaeuterung)
            m_feder.Text(250, 360, m_e.zusatzzeile);
        m_feder.Linie({{250, 430}, {2200, 430}}, 3);
    }

    void Aufgabe_drucken(int n, double b)
    {
        const Aufgabe& aufgabe = m_satz.Nr(n);
        m_feder.Text(250, b + 70, QStringLiteral("Aufgabe %1:").arg(n), 500);
        m_feder.Text(500, b + 70, Text(aufgabe.Aussagenanfang));
        for (int k = 1; k <= 4; ++k) {
            // The endings stand at b + 140, 210, 280 and 350. Unterkante repeats the last of
            // these, so the two must change together.
            const double y = b + 70 + 70 * k;
            if (m_e.wahrheitswerte)
                m_feder.Text(250, y, Ist_wahr(aufgabe, k) ? QStringLiteral("w") : QStringLiteral("f"), 350);
            m_feder.Text(350, y, Text(Aussagenende(aufgabe, k)),
                         m_e.kaestchen ? Kaestchen_links - Abstand_vor_Kaestchen : Rechter_Rand);
            if (m_e.kaestchen)
                Kaestchen(y);
        }
        m_feder.Linie({{250, b + 420}, {2200, b + 420}});
    }

    // The lowest printer row of the task block at base b: its last ending,
    // the bottom of the last tick box or the rule below it.
    int Unterkante(double b) const
    {
        // The box's bottom is 350 + 50 = 400. It counts even when boxes are switched off, so that
        // setting does not alter the result.
        return std::max({m_feder.Unterkante_Text(b + 350), m_feder.Unterkante_Linie(b + 400, 2),
                         m_feder.Unterkante_Linie(b + 420, 1)});
    }

    void Kaestchen(double y)
    {
        m_feder.Linie({{2150, y}, {2200, y}, {2200, y + 50}, {2150, y + 50}, {2150, y}}, 2);
    }

    Druckfeder m_feder;
    // The set, settings, name and clock are held by reference and must outlive the printing.
    const Aufgabensatz& m_satz;
    const Druckeinstellungen& m_e;
    const QString& m_name;
    const std::function<QDateTime()>& m_jetzt;
};

} // namespace

void Aufgabensatz_drucken(Zeichenflaeche& flaeche, const Aufgabensatz& satz, const Druckeinstellungen& einstellungen,
                          const QString& spielername, const std::function<QDateTime()>& jetzt)
{
    Aufgabensatz_Druck(flaeche, satz, einstellungen, spielername, jetzt).Drucken();
}
