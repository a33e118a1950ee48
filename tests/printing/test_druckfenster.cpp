#include "test_druckfenster.h"

#include "laufendes_programm.h"
#include "saetze.h"

#include "printing/aufgabensatz_druck.h"
#include "printing/tform_dat_dr_einstellung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString Zu_gross_bei_12 = QStringLiteral("Dieser Datensatz hat nur \n12 Aufgaben!");

// The program with a set of 12 tasks, and the print settings window at hand.
class Druckprogramm : public Laufendes_Programm {
public:
    Druckprogramm() { programm.daten.Satz = Satz_mit(12); }

    TForm_Dat_Dr_Einstellung& Fenster() const { return *programm.Form_Dat_Dr_Einstellung; }
    QLineEdit* Feld(const char* name) const { return Fenster().findChild<QLineEdit*>(name); }
    void Waehlen(const QString& knopf) const
    {
        Fenster().findChild<QRadioButton*>(knopf)->click();
    }
    // Clicks into the field and types, as the user does.
    void Eingeben(const char* feld, const QString& text) const
    {
        Feld(feld)->setFocus(Qt::MouseFocusReason);
        Tippen(Feld(feld), text);
    }
    void Ok() const { QTest::mouseClick(Fenster().findChild<QPushButton*>("BitBtn_Ok"), Qt::LeftButton); }

    // Opens the window; `schritt` acts in it, the window active as the user's.
    // The print dialog that follows is cancelled unless `drucken`.
    void Oeffnen(const std::function<void(QDialog&)>& schritt, bool drucken = false)
    {
        umgebung.Fensterschritte << [schritt](QDialog& fenster) {
            fenster.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
            schritt(fenster);
        };
        umgebung.Druckerwahl << drucken;
        Fenster().Einstellen_und_drucken(&Hauptfenster());
    }
};

} // namespace

void Test_Druckfenster::Bis_wird_bei_jeder_Ziffer_geprueft()
{
    Druckprogramm p;
    QStringList nach_1, nach_3;
    QString feld_nach_3;
    bool fokus_nach_3 = false;
    p.Oeffnen([&](QDialog& fenster) {
        p.Waehlen("RadioGroup_Alle_oder_1");
        QVERIFY(p.Feld("Edit_von")->isEnabled() && p.Feld("Edit_bis")->isEnabled());
        QCOMPARE(fenster.focusWidget(), p.Feld("Edit_von"));
        p.Eingeben("Edit_bis", "1");
        nach_1 = p.umgebung.Meldungstexte();
        p.Eingeben("Edit_bis", "3");
        nach_3 = p.umgebung.Meldungstexte();
        feld_nach_3 = p.Feld("Edit_bis")->text();
        fokus_nach_3 = fenster.focusWidget() == p.Feld("Edit_bis");
        p.Eingeben("Edit_bis", "12");
        p.Eingeben("Edit_von", "3");
        p.Feld("Edit_bis")->setFocus(Qt::TabFocusReason);
        p.Ok();
    });
    QCOMPARE(nach_1, QStringList());
    QCOMPARE(nach_3, QStringList{Zu_gross_bei_12});
    QCOMPARE(feld_nach_3, QString());
    QVERIFY(fokus_nach_3);
    // 12 and 3 are accepted, and the window closed.
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Zu_gross_bei_12});
    QVERIFY(!p.Fenster().isVisible());
    QCOMPARE(p.Fenster().Einstellungen().von, 3);
    QCOMPARE(p.Fenster().Einstellungen().bis, 12);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Druckfenster::Von_wird_beim_Verlassen_geprueft()
{
    Druckprogramm p;
    QStringList beim_Tippen;
    bool fokus_zurueck = false;
    p.Oeffnen([&](QDialog& fenster) {
        p.Waehlen("RadioGroup_Alle_oder_1");
        p.Eingeben("Edit_von", "13");
        beim_Tippen = p.umgebung.Meldungstexte();
        p.Feld("Edit_bis")->setFocus(Qt::TabFocusReason);
        fokus_zurueck = fenster.focusWidget() == p.Feld("Edit_von");
        fenster.reject(); // refused: the range is not accepted
        p.Waehlen("RadioGroup_Alle_oder_0");
        fenster.reject();
    });
    QCOMPARE(beim_Tippen, QStringList());
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Zu_gross_bei_12});
    QCOMPARE(p.Feld("Edit_von")->text(), QString());
    QVERIFY(fokus_zurueck);
    QVERIFY(!p.Fenster().isVisible());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Druckfenster::Null_und_Buchstaben_abgewiesen()
{
    Druckprogramm p;
    QString von_getippt;
    p.Oeffnen([&](QDialog& fenster) {
        p.Waehlen("RadioGroup_Alle_oder_1");
        p.Eingeben("Edit_von", "a-1 b");
        von_getippt = p.Feld("Edit_von")->text();
        // Task 0 would print the set's header as a task.
        p.Eingeben("Edit_bis", "0");
        p.Waehlen("RadioGroup_Alle_oder_0");
        fenster.accept();
    });
    QCOMPARE(von_getippt, QStringLiteral("1"));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Zu_gross_bei_12});
    QCOMPARE(p.Feld("Edit_bis")->text(), QString());
}

void Test_Druckfenster::Schliessen_nur_mit_passendem_Bereich()
{
    Druckprogramm p;
    bool offen_nach_ok = false, offen_nach_kreuz = false;
    p.Oeffnen([&](QDialog& fenster) {
        p.Waehlen("RadioGroup_Alle_oder_1");
        p.Ok();
        offen_nach_ok = fenster.isVisible();
        fenster.reject();
        offen_nach_kreuz = fenster.isVisible();
        // Back on "all tasks" the range fields do not matter.
        p.Waehlen("RadioGroup_Alle_oder_0");
        QVERIFY(!p.Feld("Edit_von")->isEnabled());
        p.Ok();
    });
    QVERIFY(offen_nach_ok);
    QVERIFY(offen_nach_kreuz);
    QVERIFY(!p.Fenster().isVisible());
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Druckfenster::Bereich_eines_anderen_Satzes_abgewiesen()
{
    Druckprogramm p;
    p.Oeffnen([&](QDialog&) {
        p.Waehlen("RadioGroup_Alle_oder_1");
        p.Eingeben("Edit_von", "3");
        p.Eingeben("Edit_bis", "12");
        p.Feld("Edit_bis")->setFocus(Qt::TabFocusReason);
        p.Ok();
    });
    QVERIFY(!p.Fenster().isVisible());

    // A set of 5 tasks is loaded; the range 3 to 12 no longer fits.
    p.programm.daten.Satz = Satz_mit(5);
    bool offen = false;
    QString zaehler;
    p.Oeffnen([&](QDialog& fenster) {
        zaehler = fenster.findChild<QLabel*>("Label1")->text();
        p.Ok();
        offen = fenster.isVisible();
        p.Feld("Edit_bis")->clear();
        p.Eingeben("Edit_bis", "5");
        p.Ok();
    });
    QCOMPARE(zaehler, QStringLiteral("Dieser Datensatz hat 5 Aufgaben."));
    QVERIFY(offen);
    QVERIFY(!p.Fenster().isVisible());
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Druckfenster::Einstellungen_bleiben_und_werden_gedruckt()
{
    Druckprogramm p;
    p.programm.daten.Stand.Spielername = QStringLiteral("Anna");
    const QString zeile = QStringLiteral("Kreuze alle wahren Enden an.");
    p.Oeffnen([&](QDialog& fenster) {
        Tippen(fenster.findChild<QLineEdit*>("Edit_zus_Zeile"), zeile);
        p.Waehlen("RadioGroup_w_f_Dr_1");
        p.Ok();
    });
    // Printed without the explanatory line, which is kept for the next time.
    QCOMPARE(p.umgebung.Drucke.size(), 0); // that print dialog was cancelled
    QString gesehen;
    p.Oeffnen(
        [&](QDialog& fenster) {
            gesehen = fenster.findChild<QLineEdit*>("Edit_zus_Zeile")->text();
            p.Waehlen("RadioGroup_Erlaeuterung_0");
            p.Ok();
        },
        true);
    QCOMPARE(gesehen, zeile);
    const Umgebung::Druckdialog* aufgabendruck = &p.programm.daten.Druck_Aufgaben;
    QCOMPARE(p.umgebung.Druckdialoge, (QList<const Umgebung::Druckdialog*>{aufgabendruck, aufgabendruck}));
    QCOMPARE(p.umgebung.Drucke.size(), 1);
    const Druckprotokoll& druck = *p.umgebung.Drucke.first();
    QVERIFY(druck.beendet);
    QCOMPARE(druck.seiten, 2);
    QCOMPARE(druck.Text(zeile).von, QPoint(250, 360));
    QCOMPARE(druck.Text(QStringLiteral("Anna")).von, QPoint(250, 280));
    QCOMPARE(druck.Text(QStringLiteral("Aufgabe 12:")).seite, 2);
    for (const Gezeichnet& g : druck.Texte())
        QVERIFY(g.text != "w" && g.text != "f");

    // An empty set: the count label shows 0.
    p.programm.daten.Satz = Satz_mit(0);
    QString zaehler;
    p.Oeffnen([&](QDialog& fenster) {
        zaehler = fenster.findChild<QLabel*>("Label1")->text();
        p.Ok();
    });
    QCOMPARE(zaehler, QStringLiteral("Dieser Datensatz hat 0 Aufgaben."));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Druckfenster::Ergebnisse_aus_den_Fenstern_drucken()
{
    Laufendes_Programm p;
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.umgebung.Antworten << Umgebung::Antwort::Nein;
    for (int r = 1; r <= 4; ++r) {
        p.Klicken("But_Aufgaben_stellen");
        p.Klicken("But_Wahl_abgeschlossen");
    }
    auto drucken_aus = [&](const char* menue, const char* eintrag, bool drucken) {
        p.umgebung.Druckerwahl << drucken;
        p.umgebung.Fensterschritte << [eintrag](QDialog& fenster) {
            fenster.findChild<QAction*>(eintrag)->trigger();
            fenster.findChild<QAction*>("beenden1")->trigger();
        };
        p.Menue_waehlen(menue);
    };
    drucken_aus("LetztesEinzelErgebnis1", "druckendasangezeigte1", true);
    drucken_aus("Gesamtergebnissesehendrucken1", "druckendieangezeigtenGesamtErgebnisse1", true);
    drucken_aus("LetztesEinzelErgebnis1", "druckendasangezeigte1", false);

    // The individual results keep a print dialog of their own; the total
    // results print on the printer chosen for task sets.
    const auto& dialoge = p.umgebung.Druckdialoge;
    QCOMPARE(dialoge.size(), 3);
    QCOMPARE(dialoge[1], &p.programm.daten.Druck_Aufgaben);
    QCOMPARE(dialoge[2], dialoge[0]);
    QVERIFY(dialoge[0] != dialoge[1]);
    QCOMPARE(p.umgebung.Drucke.size(), 2);
    const Druckprotokoll& einzel = *p.umgebung.Drucke[0];
    QVERIFY(einzel.Texte_auf_Seite(1).at(1).startsWith(QStringLiteral("  Anna--")));
    QCOMPARE(einzel.Text(QStringLiteral("     4.)")).von, QPoint(250, 750 + 3 * 360));
    const Druckprotokoll& gesamt = *p.umgebung.Drucke[1];
    QCOMPARE(gesamt.Text(QStringLiteral("1.)")).von, QPoint(250, 400));
    QVERIFY(gesamt.Texte_auf_Seite(1).at(2).startsWith(QStringLiteral("  Anna       erreichte am")));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}
