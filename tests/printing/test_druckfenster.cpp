#include "test_druckfenster.h"

#include "laufendes_programm.h"
#include "pdf_seiten.h"
#include "saetze.h"

#include "data/standardfehler.h"
#include "editor/tform_speich.h"
#include "printing/aufgabensatz_druck.h"
#include "printing/tform_dat_dr_einstellung.h"
#include "ui/drucker_flaeche.h"
#include "ui/druckmodul.h"
#include "ui/qt_umgebung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString Zu_gross_bei_12 = QStringLiteral("Dieser Datensatz hat nur \n12 Aufgaben!");

// The program with a set of 12 tasks, the editor open, from which the print
// settings window opens.
class Druckprogramm : public Laufendes_Programm {
public:
    Druckprogramm()
    {
        programm.dokument.Aendern([&](Aufgabensatz& satz) { satz = Satz_mit(12); });
        programm.Editor().show();
        QApplication::setActiveWindow(&programm.Editor());
        if (!QTest::qWaitForWindowActive(&programm.Editor()))
            qFatal("Editor wurde nicht aktiv");
    }

    TForm_Dat_Dr_Einstellung& Fenster() const { return const_cast<Programm&>(programm).Druckeinstellungen(); }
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

    // Scripts the next opening of the window: `schritt` acts in it, the
    // window active as the user's.
    void Vormerken(const std::function<void(QDialog&)>& schritt)
    {
        umgebung.Fensterschritte << [schritt](QDialog& fenster) {
            fenster.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fenster));
            schritt(fenster);
        };
    }

    // Opens the window, and prints when it closes. The print dialog that
    // follows is cancelled unless `drucken`.
    void Oeffnen(const std::function<void(QDialog&)>& schritt, bool drucken = false)
    {
        Vormerken(schritt);
        umgebung.Druckerwahl << drucken;
        Fenster().Einstellen_und_drucken();
    }
};

// Anna plays the four tasks of the sample set and does not save the result.
void Vier_Aufgaben_spielen(Laufendes_Programm& p, const QString& name = QStringLiteral("Anna"))
{
    p.Namen_vormerken(name);
    p.umgebung.Antworten << Umgebung::Antwort::Nein;
    for (int r = 1; r <= 4; ++r) {
        p.Klicken("But_Aufgaben_stellen");
        p.Klicken("But_Wahl_abgeschlossen");
    }
}

// The texts a window's grid shows.
QStringList Rastertexte(const QWidget& fenster)
{
    QStringList texte;
    const auto* grid = fenster.findChild<QTableWidget*>("StringGrid1");
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        for (int spalte = 0; spalte < grid->columnCount(); ++spalte)
            texte << grid->item(zeile, spalte)->text();
    return texte;
}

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
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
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
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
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
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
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
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { satz = Satz_mit(5); });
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
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

void Test_Druckfenster::Einstellungen_bleiben_und_werden_gedruckt()
{
    Druckprogramm p;
    p.programm.spiel.Spielername_setzen(QStringLiteral("Anna"));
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
    const Umgebung::Druckdialog* aufgabendruck = &p.programm.Druck_Aufgaben;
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
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { satz = Satz_mit(0); });
    QString zaehler;
    p.Oeffnen([&](QDialog& fenster) {
        zaehler = fenster.findChild<QLabel*>("Label1")->text();
        p.Ok();
    });
    QCOMPARE(zaehler, QStringLiteral("Dieser Datensatz hat 0 Aufgaben."));
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

void Test_Druckfenster::Ergebnisse_aus_den_Fenstern_drucken()
{
    Laufendes_Programm p;
    Vier_Aufgaben_spielen(p);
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
    QCOMPARE(dialoge[1], &p.programm.Druck_Aufgaben);
    QCOMPARE(dialoge[2], dialoge[0]);
    QVERIFY(dialoge[0] != dialoge[1]);
    QCOMPARE(p.umgebung.Drucke.size(), 2);
    const Druckprotokoll& einzel = *p.umgebung.Drucke[0];
    QVERIFY(einzel.Texte_auf_Seite(1).at(1).startsWith(QStringLiteral("  Anna--")));
    QCOMPARE(einzel.Text(QStringLiteral("     4.)")).von, QPoint(250, 750 + 3 * 360));
    const Druckprotokoll& gesamt = *p.umgebung.Drucke[1];
    QCOMPARE(gesamt.Text(QStringLiteral("1.)")).von, QPoint(250, 400));
    QVERIFY(gesamt.Texte_auf_Seite(1).at(2).startsWith(QStringLiteral("  Anna       erreichte am")));
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

void Test_Druckfenster::Ergebnisse_drucken_was_das_Fenster_jetzt_zeigt_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("drucken");
    QTest::newRow("Einzel-Ergebnis") << "LetztesEinzelErgebnis1" << "druckendasangezeigte1";
    QTest::newRow("Gesamt-Ergebnisse") << "Gesamtergebnissesehendrucken1" << "druckendieangezeigtenGesamtErgebnisse1";
}

// The window is kept between showings; its print entry and its preview
// print what it shows when they are chosen, so after a further game they
// print that game too.
void Test_Druckfenster::Ergebnisse_drucken_was_das_Fenster_jetzt_zeigt()
{
    QFETCH(QString, menue);
    QFETCH(QString, drucken);
    Laufendes_Programm p;
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Bert")}) {
        Vier_Aufgaben_spielen(p, name);
        p.umgebung.Druckerwahl << true;
        p.umgebung.Seitenansicht_Wahl << false;
        p.umgebung.Fensterschritte << [&](QDialog& fenster) {
            fenster.findChild<QAction*>(drucken)->trigger();
            fenster.findChild<QAction*>("Seitenansicht1")->trigger();
            fenster.findChild<QAction*>("beenden1")->trigger();
        };
        p.Menue_waehlen(menue);
    }
    for (const auto& ausgaben : {p.umgebung.Drucke, p.umgebung.Seitenansichten}) {
        QCOMPARE(ausgaben.size(), 2);
        const QString erste = ausgaben[0]->Texte_auf_Seite(1).join(u' ');
        const QString zweite = ausgaben[1]->Texte_auf_Seite(1).join(u' ');
        QVERIFY2(erste.contains(QStringLiteral("Anna")) && !erste.contains(QStringLiteral("Bert")), qPrintable(erste));
        QVERIFY2(zweite.contains(QStringLiteral("Bert")), qPrintable(zweite));
    }
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

// Each print entry has the preview beside it, and no two entries of a menu
// answer to the same letter.
void Test_Druckfenster::Seitenansicht_neben_jedem_Druckeintrag()
{
    Laufendes_Programm p;
    const QList<std::pair<QString, QString>> druckeintraege{
        {"Form_Speich", "denangezeigtenDatensatzdrucken1"},
        {"Form_Einzel_Ergebnis", "druckendasangezeigte1"},
        {"Form_Ges_Ergebnis", "druckendieangezeigtenGesamtErgebnisse1"}};
    for (const auto& [fenster, drucken] : druckeintraege) {
        const QList<QAction*> eintraege = p.Element<QMenu>(fenster, "Datei1")->actions();
        const qsizetype stelle = eintraege.indexOf(p.Element<QAction>(fenster, drucken));
        QVERIFY(stelle >= 0 && stelle + 1 < eintraege.size());
        QCOMPARE(eintraege[stelle + 1]->objectName(), QStringLiteral("Seitenansicht1"));
        QCOMPARE(eintraege[stelle + 1]->text(), QStringLiteral("Seiten&ansicht …"));
        QStringList buchstaben;
        for (const QAction* eintrag : eintraege) {
            if (eintrag->isSeparator())
                continue;
            const qsizetype und = eintrag->text().indexOf(u'&');
            QVERIFY2(und >= 0, qPrintable(eintrag->text()));
            const QString buchstabe = eintrag->text().mid(und + 1, 1).toLower();
            QVERIFY2(!buchstaben.contains(buchstabe), qPrintable(fenster + u'/' + eintrag->text()));
            buchstaben << buchstabe;
        }
    }
}

// From the editor the preview follows the print settings, as the printout
// does; it shows the pages the print entry prints, and what is printed from
// it is the same again.
void Test_Druckfenster::Seitenansicht_des_Aufgabensatzes()
{
    Druckprogramm p;
    p.programm.spiel.Spielername_setzen(QStringLiteral("Anna"));
    p.Vormerken([&](QDialog&) {
        p.Waehlen("RadioGroup_w_f_Dr_1");
        p.Ok();
    });
    p.umgebung.Seitenansicht_Wahl << true;
    p.Element<QAction>("Form_Speich", "Seitenansicht1")->trigger();
    p.Vormerken([&](QDialog&) { p.Ok(); });
    p.umgebung.Druckerwahl << true;
    p.Element<QAction>("Form_Speich", "denangezeigtenDatensatzdrucken1")->trigger();

    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Dat_Dr_Einstellung", "Form_Dat_Dr_Einstellung"}));
    QCOMPARE(p.umgebung.Seitenansichten.size(), 1);
    const Druckprotokoll& gezeigt = *p.umgebung.Seitenansichten.first();
    QCOMPARE(gezeigt.seiten, 2);
    QCOMPARE(gezeigt.Text(QStringLiteral("Aufgabe 12:")).seite, 2);
    for (const Gezeichnet& g : gezeigt.Texte()) // a worksheet, as chosen
        QVERIFY(g.text != "w" && g.text != "f");
    QCOMPARE(p.umgebung.Drucke.size(), 2);
    for (const auto& druck : p.umgebung.Drucke) {
        QCOMPARE(druck->seiten, gezeigt.seiten);
        QCOMPARE(druck->zeichnungen, gezeigt.zeichnungen);
    }
    const Umgebung::Druckdialog* aufgabendruck = &p.programm.Druck_Aufgaben;
    QCOMPARE(p.umgebung.Druckdialoge, (QList<const Umgebung::Druckdialog*>{aufgabendruck, aufgabendruck}));
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

// The previews of both results windows: closed without printing, nothing is
// printed and the window shows what it showed; printed from, the printer
// gets the pages the preview showed and the print entry prints.
void Test_Druckfenster::Seitenansicht_der_Ergebnisse()
{
    Laufendes_Programm p;
    Vier_Aufgaben_spielen(p);
    for (const auto& [menue, drucken] :
         {std::pair{"LetztesEinzelErgebnis1", "druckendasangezeigte1"},
          std::pair{"Gesamtergebnissesehendrucken1", "druckendieangezeigtenGesamtErgebnisse1"}}) {
        p.umgebung.Drucke.clear();
        p.umgebung.Seitenansichten.clear();
        p.umgebung.Druckdialoge.clear();
        QStringList vorher, nachher;
        QString titel_vorher, titel_nachher;
        qsizetype gedruckt = -1;
        p.umgebung.Seitenansicht_Wahl << false << true;
        p.umgebung.Druckerwahl << true;
        p.umgebung.Fensterschritte << [&](QDialog& fenster) {
            vorher = Rastertexte(fenster);
            titel_vorher = fenster.windowTitle();
            fenster.findChild<QAction*>("Seitenansicht1")->trigger();
            gedruckt = p.umgebung.Drucke.size();
            nachher = Rastertexte(fenster);
            titel_nachher = fenster.windowTitle();
            fenster.findChild<QAction*>("Seitenansicht1")->trigger();
            fenster.findChild<QAction*>(drucken)->trigger();
            fenster.findChild<QAction*>("beenden1")->trigger();
        };
        p.Menue_waehlen(menue);

        QCOMPARE(gedruckt, 0);
        QCOMPARE(nachher, vorher);
        QCOMPARE(titel_nachher, titel_vorher);
        QCOMPARE(p.umgebung.Seitenansichten.size(), 2);
        QCOMPARE(p.umgebung.Drucke.size(), 2);
        const Druckprotokoll& gezeigt = *p.umgebung.Seitenansichten.first();
        QVERIFY(gezeigt.Texte_auf_Seite(1).join(u' ').contains(QStringLiteral("Anna")));
        for (const auto& druck : p.umgebung.Seitenansichten + p.umgebung.Drucke)
            QCOMPARE(druck->zeichnungen, gezeigt.zeichnungen);
        // The preview and the print entry use the same print dialog's memory.
        QCOMPARE(p.umgebung.Druckdialoge.size(), 3);
        QCOMPARE(p.umgebung.Druckdialoge.count(p.umgebung.Druckdialoge.first()), 3);
    }
    QCOMPARE(p.umgebung.Druckdialoge.first(), &p.programm.Druck_Aufgaben);
    QVERIFY2(p.umgebung.Unerwartet.isEmpty(), qPrintable(p.umgebung.Unerwartet.join(u'/')));
}

namespace {

// Acts in the system's print preview once it shows, then closes it if it is
// still open, so that no test waits on it.
void In_der_Seitenansicht(const std::function<void(QPrintPreviewDialog&)>& handlung)
{
    QTimer::singleShot(0, [handlung] {
        QPrintPreviewDialog* vorschau = nullptr;
        for (QWidget* fenster : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<QPrintPreviewDialog*>(fenster); v && v->isVisible())
                vorschau = v;
        if (!vorschau)
            qFatal("Die Seitenansicht ist nicht zu sehen");
        handlung(*vorschau);
        if (vorschau->isVisible())
            vorschau->reject();
    });
}

void Fuenfzehn_Aufgaben(Zeichenflaeche& flaeche)
{
    Aufgabensatz_drucken(flaeche, Satz_mit(15), Druckeinstellungen{}, QStringLiteral("Anna"),
                         [] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)); });
}

} // namespace

// The preview shows the pages in portrait, whatever the printer was set to,
// and offers no other orientation. Closed, it has printed nothing, and the
// printer is as it was, even after a change of paper in the preview.
void Test_Druckfenster::Seitenansicht_des_Systems_geschlossen()
{
    Testordner ordner;
    Umgebung::Druckdialog dialog{Neuer_Drucker()};
    const std::shared_ptr<QPrinter> drucker = dialog.Drucker;
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setOutputFileName(ordner.Pfad(QStringLiteral("nie.pdf")));
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageOrientation(QPageLayout::Landscape);
    const QPageLayout vorher = drucker->pageLayout();

    int seiten = 0;
    bool hochformat = false;
    QString titel;
    QStringList ausrichtungen;
    In_der_Seitenansicht([&](QPrintPreviewDialog& vorschau) {
        const auto* bild = vorschau.findChild<QPrintPreviewWidget*>();
        seiten = bild->pageCount();
        hochformat = bild->orientation() == QPageLayout::Portrait;
        titel = vorschau.windowTitle();
        for (const QAction* aktion : vorschau.findChildren<QAction*>())
            if (aktion->isVisible()
                && (aktion->text() == QCoreApplication::translate("QPrintPreviewDialog", "Portrait")
                    || aktion->text() == QCoreApplication::translate("QPrintPreviewDialog", "Landscape")))
                ausrichtungen << aktion->text();
        // What the preview's page setup does when another paper is chosen.
        vorschau.printer()->setPageSize(QPageSize(QPageSize::Letter));
    });
    int gezeichnet = 0;
    Qt_Umgebung().Seitenansicht(nullptr, dialog, [&](Zeichenflaeche& flaeche) {
        ++gezeichnet;
        Fuenfzehn_Aufgaben(flaeche);
    });

    QCOMPARE(seiten, 3);
    QVERIFY(hochformat);
    QCOMPARE(titel, QStringLiteral("Seitenansicht"));
    QCOMPARE(ausrichtungen, QStringList());
    QCOMPARE(gezeichnet, 1);
    QVERIFY(!QFile::exists(ordner.Pfad(QStringLiteral("nie.pdf"))));
    QCOMPARE(dialog.Drucker, drucker);
    QCOMPARE(drucker->pageLayout(), vorher);

    // Before any printer was chosen in this run, none is after.
    Umgebung::Druckdialog noch_keiner;
    In_der_Seitenansicht([](QPrintPreviewDialog&) {});
    Qt_Umgebung().Seitenansicht(nullptr, noch_keiner, Fuenfzehn_Aufgaben);
    QVERIFY(!noch_keiner.Drucker);
}

// Printed from the preview, the printer chosen there gets the same pages,
// and it is kept for the next printout. A file that cannot be written is
// reported when the preview has closed.
void Test_Druckfenster::Seitenansicht_des_Systems_gedruckt()
{
    Testordner ordner;
    auto drucken_nach = [](const QString& datei) {
        In_der_Seitenansicht([datei](QPrintPreviewDialog& vorschau) {
            // What the preview's print button does once the print dialog has
            // been answered with a PDF file: print the pages, then close.
            vorschau.printer()->setOutputFormat(QPrinter::PdfFormat);
            vorschau.printer()->setOutputFileName(datei);
            vorschau.findChild<QPrintPreviewWidget*>()->print();
            vorschau.accept();
        });
    };
    Umgebung::Druckdialog dialog; // no printer chosen yet in this run
    const QString datei = ordner.Pfad(QStringLiteral("vorschau.pdf"));
    drucken_nach(datei);
    Qt_Umgebung().Seitenansicht(nullptr, dialog, Fuenfzehn_Aufgaben);

    QVERIFY(dialog.Drucker);
    QCOMPARE(dialog.Drucker->outputFileName(), datei);
    const QList<Pdf_Seite> seiten = Pdf_lesen(datei);
    QCOMPARE(seiten.size(), 3);
    QVERIFY(seiten[0].groesse.width() < seiten[0].groesse.height());
    QVERIFY(seiten[2].Text().contains(QStringLiteral("Aufgabe 15:")));

    drucken_nach(ordner.Pfad(QStringLiteral("fehlt/vorschau.pdf")));
    QVERIFY_THROWS_EXCEPTION(Standardfehler, Qt_Umgebung().Seitenansicht(nullptr, dialog, Fuenfzehn_Aufgaben));
}

// The seam loads the print module beside the program (for the tests, a copy
// beside the test), once. A module missing, a file that is none and a library
// without the entry of this version are refused as a file error, and a later
// printout tries again.
void Test_Druckfenster::Druckmodul_fehlt_oder_fremd()
{
    const Druckmodul& modul = Druckmodul_des_Programms();
    QVERIFY(modul.Drucken && modul.Seitenansicht);
    QCOMPARE(&Druckmodul_des_Programms(), &modul);

    Testordner ordner;
    ordner.Schreiben(QStringLiteral("tessaro_drucken.so"), "kein Modul");
    const QString keins = ordner.Pfad(QStringLiteral("tessaro_drucken.so"));
    const QString fremd = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    QVERIFY(QFile::exists(fremd));
    const struct {
        QString datei;
        Standardfehler::Art art;
    } faelle[] = {{ordner.Pfad(QStringLiteral("fehlt.so")), Standardfehler::Art::Nicht_gefunden},
                  {keins, Standardfehler::Art::Beschaedigt},
                  {fremd, Standardfehler::Art::Beschaedigt}};
    for (const auto& fall : faelle) {
        for (int versuch = 0; versuch < 2; ++versuch) {
            try {
                Druckmodul_laden(fall.datei);
                QFAIL(qPrintable(fall.datei));
            } catch (const Standardfehler& fehler) {
                QCOMPARE(fehler.art(), fall.art);
                if (fall.art == Standardfehler::Art::Beschaedigt)
                    QVERIFY2(fehler.Meldungstext().contains(fall.datei), qPrintable(fehler.Meldungstext()));
            }
        }
    }
}
