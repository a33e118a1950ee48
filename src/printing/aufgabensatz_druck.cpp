#include "printing/aufgabensatz_druck.h"

#include "printing/druckseite.h"

#include <algorithm>

namespace {

const QString Arial = QStringLiteral("Arial");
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
        : m_flaeche(flaeche), m_satz(satz), m_e(e), m_name(spielername), m_jetzt(jetzt), m_f(Druckfaktor(flaeche))
    {
    }

    void Drucken()
    {
        m_flaeche.Schrift_setzen(Arial, Punkte);
        m_flaeche.Stiftbreite_setzen(Stiftbreite(1, m_f));
        Kopf(800, true);
        // Only tasks of the set are printed, and never more than its slots hold.
        const int anzahl = Anzahl(m_satz);
        const int erste = m_e.alle ? 1 : std::max(m_e.von, 1);
        const int letzte = std::min(m_e.alle ? anzahl : m_e.bis, Max_Aufgaben);
        const int plaetze =
            Plaetze_je_Seite(m_flaeche, Aufgaben_je_Seite, [this](int g) { return Unterkante(400.0 * g); });
        int platz = 0;
        for (int n = erste; n <= letzte; ++n) {
            if (++platz > plaetze) {
                m_flaeche.Neue_Seite();
                Seitenkopf_drucken();
                platz = 1;
            }
            Aufgabe_drucken(n, 400.0 * platz);
        }
    }

private:
    void Seitenkopf_drucken()
    {
        m_flaeche.Schrift_setzen(Arial, Punkte);
        Kopf(600, false);
    }

    void Kopf(double thema_x, bool erste_seite)
    {
        Text(250, 200, QStringLiteral("Tessaro"), thema_x);
        Text(thema_x, 200, QStringLiteral("Thema: ") + Text_von(m_satz.Kopf.Satz_Thema));
        if (m_e.name)
            Text(250, 280, m_name, m_e.datum ? 600 : Rechter_Rand);
        if (m_e.datum)
            Text(600, 280, Gedruckt_am(m_jetzt()));
        if (erste_seite && m_e.erlaeuterung)
            Text(250, 360, m_e.zusatzzeile);
        Linienzug(m_flaeche, m_f, {{250, 430}, {2200, 430}}, 3);
    }

    void Aufgabe_drucken(int n, double b)
    {
        const Aufgabe& aufgabe = m_satz.Nr(n);
        Text(250, b + 70, QStringLiteral("Aufgabe %1:").arg(n), 500);
        Text(500, b + 70, Text_von(aufgabe.Aussagenanfang));
        for (int k = 1; k <= 4; ++k) {
            const double y = b + 70 + 70 * k;
            if (m_e.wahrheitswerte)
                Text(250, y, Ist_wahr(aufgabe, k) ? QStringLiteral("w") : QStringLiteral("f"), 350);
            Text(350, y, Text_von(Aussagenende(aufgabe, k)),
                 m_e.kaestchen ? Kaestchen_links - Abstand_vor_Kaestchen : Rechter_Rand);
            if (m_e.kaestchen)
                Kaestchen(y);
        }
        Linienzug(m_flaeche, m_f, {{250, b + 420}, {2200, b + 420}});
    }

    // The lowest printer row of the task block at base b: its last ending,
    // the bottom of the last tick box or the rule below it.
    int Unterkante(double b) const
    {
        return std::max({Unterkante_Text(m_flaeche, b + 350, Punkte, m_f), Unterkante_Linie(b + 400, 2, m_f),
                         Unterkante_Linie(b + 420, 1, m_f)});
    }

    void Kaestchen(double y)
    {
        Linienzug(m_flaeche, m_f, {{2150, y}, {2200, y}, {2200, y + 50}, {2150, y + 50}, {2150, y}}, 2);
    }

    void Text(double x, double y, const QString& text, double bis = Rechter_Rand)
    {
        Text_einpassen(m_flaeche, Arial, Punkte, Pixel(x, y, m_f), Raum(x, bis, m_f), text);
    }

    static QString Text_von(const Str<100>& feld) { return ::Text(feld); }

    Zeichenflaeche& m_flaeche;
    const Aufgabensatz& m_satz;
    const Druckeinstellungen& m_e;
    const QString& m_name;
    const std::function<QDateTime()>& m_jetzt;
    const double m_f;
};

} // namespace

void Aufgabensatz_drucken(Zeichenflaeche& flaeche, const Aufgabensatz& satz, const Druckeinstellungen& einstellungen,
                          const QString& spielername, const std::function<QDateTime()>& jetzt)
{
    Aufgabensatz_Druck(flaeche, satz, einstellungen, spielername, jetzt).Drucken();
}
