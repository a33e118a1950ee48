// Takes the pictures of the user's guide from the program itself and puts
// them into the guide: the real windows, created at start-up as always and
// played through their controls against the scripted seam, each rendered
// into a PNG file; then every picture the guide names is embedded in it, so
// that the guide is one file and always shows the current program.
//
// bilder_aufnehmen VORLAGE.html EINFUEHRUNG.html BILDERORDNER
//
// Run on a fixed offscreen screen (see bildschirm_1024.json); a window that
// does not open as scripted, or a picture the guide names that was not taken,
// fails the run and with it the build.

#include "bedienen.h"
#include "data/aufgabensatz.h"
#include "ergebnisdatei.h"
#include "game/tform1.h"
#include "laufendes_programm.h"
#include "results/gesamtergebnis.h"
#include "ui/meldungsfenster.h"
#include "ui/qt_umgebung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include <array>
#include <cstdio>
#include <vector>

namespace {

QStringList Fehler;

// A window as the desktop shows it: its caption in a title bar above it.
QImage Mit_Titelleiste(QWidget& fenster, const QPixmap& inhalt)
{
    const QString titel = fenster.windowTitle();
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const int hoehe = QFontMetrics(schrift).height() + 10;
    QImage bild(inhalt.width() + 2, inhalt.height() + hoehe + 1, QImage::Format_RGB32);
    bild.fill(QColor(60, 70, 90));
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(8, 0, bild.width() - 16, hoehe), Qt::AlignVCenter | Qt::AlignLeft, titel);
    maler.drawPixmap(1, hoehe, inhalt);
    return bild;
}

// Waits until the window is on screen, painted and laid out.
void Warten_auf(QWidget& fenster)
{
    if (!Warten_bis_gezeigt(fenster))
        Fehler << QStringLiteral("Fenster %1 nicht sichtbar").arg(fenster.objectName());
    Warten(20);
}

class Aufnahme {
public:
    explicit Aufnahme(const QString& ordner) : m_ordner(ordner) {}

    void Speichern(const QString& name, const QImage& bild)
    {
        if (!bild.save(m_ordner.filePath(name + QStringLiteral(".png"))))
            Fehler << QStringLiteral("Bild %1 nicht gespeichert").arg(name);
    }
    // The window as it stands, after it has been laid out and painted.
    void Fenster(const QString& name, QWidget& fenster)
    {
        Warten_auf(fenster);
        Speichern(name, Mit_Titelleiste(fenster, fenster.grab()));
    }
    // The window with another one that lies over it, as both are on screen.
    void Fenster_mit(const QString& name, QWidget& fenster, QWidget& darueber)
    {
        Warten_auf(darueber);
        QPixmap bild = fenster.grab();
        QPainter maler(&bild);
        const QImage oben = Mit_Titelleiste(darueber, darueber.grab());
        const int titelleiste = oben.height() - darueber.height() - 1;
        maler.drawImage(darueber.geometry().topLeft() - fenster.geometry().topLeft() - QPoint(1, titelleiste), oben);
        maler.end();
        Speichern(name, Mit_Titelleiste(fenster, bild));
    }
    // A menu of the window, opened below its entry in the menu bar.
    void Menue(const QString& name, QWidget& fenster, const QString& menuename)
    {
        auto* menue = fenster.findChild<QMenu*>(menuename);
        if (!menue) {
            Fehler << QStringLiteral("Menü %1 fehlt").arg(menuename);
            return;
        }
        auto* leiste = fenster.findChild<QMenuBar*>();
        if (!leiste || !leiste->actions().contains(menue->menuAction())) {
            Fehler << QStringLiteral("Menü %1 steht in keiner Menüleiste").arg(menuename);
            return;
        }
        const QPoint unten = leiste->mapTo(&fenster, leiste->actionGeometry(menue->menuAction()).bottomLeft());
        menue->popup(fenster.mapToGlobal(unten));
        Warten_auf(*menue);
        QPixmap bild = fenster.grab();
        QPainter maler(&bild);
        maler.drawPixmap(unten, menue->grab());
        maler.end();
        menue->hide();
        Speichern(name, Mit_Titelleiste(fenster, bild));
    }
    // The n-th message box the program showed (the last for -1), as the
    // running program shows it.
    void Meldung(const QString& name, QWidget& eltern, const Skript_Umgebung& umgebung, qsizetype n = -1)
    {
        if (n < 0)
            n = umgebung.Meldungen.size() - 1;
        if (n < 0 || n >= umgebung.Meldungen.size()) {
            Fehler << QStringLiteral("keine Meldung für %1").arg(name);
            return;
        }
        const Skript_Umgebung::Meldung_gezeigt& m = umgebung.Meldungen.at(n);
        Meldungsfenster box(&eltern, m.symbol, m.text, m.knoepfe);
        box.show();
        Fenster(name, box);
        box.hide();
    }

private:
    QDir m_ordner;
};

void Druecken(QDialog& dialog, const QString& knopf)
{
    auto* k = dialog.findChild<QAbstractButton*>(knopf);
    if (!k || !k->isEnabled())
        Fehler << QStringLiteral("Knopf %1/%2 fehlt").arg(dialog.objectName(), knopf);
    else
        Mausklick(k);
}

QLineEdit* Feld(QWidget& fenster, const QString& name)
{
    auto* feld = fenster.findChild<QLineEdit*>(name);
    if (!feld)
        qFatal("Feld %s fehlt", qPrintable(name));
    return feld;
}

void Ankreuzen(QWidget& fenster, const QString& name)
{
    if (auto* kaestchen = fenster.findChild<QAbstractButton*>(name))
        Mausklick(kaestchen, QPoint(8, kaestchen->height() / 2));
    else
        Fehler << QStringLiteral("Kästchen %1 fehlt").arg(name);
}

// Six pupils' result files of the sample set in a folder of the class, for
// the class analysis: each pupil's decisions on the four tasks, asked in the
// set's order ("rfrr": the second ending wrong).
void Klassenergebnisse(const QString& ordner)
{
    QDir().mkpath(ordner);
    Aufgabensatz satz;
    Beispielsatz_laden(satz);
    const struct {
        const char* name;
        std::array<const char*, 4> urteile;
    } schueler[] = {{"Ben", {"rrrr", "rfrr", "rffr", "rrrr"}},  {"Clara", {"rrrr", "rrrr", "rfrr", "rrrr"}},
                    {"David", {"frrr", "rfrr", "fffr", "rrrf"}}, {"Emma", {"rrrr", "rrrr", "rffr", "rrrr"}},
                    {"Finn", {"rrrr", "rfrr", "rrfr", "rrrr"}},  {"Greta", {"rrrr", "rrrr", "rfrr", "rrrf"}}};
    for (const auto& s : schueler) {
        std::vector<std::pair<int, QString>> gestellt;
        for (int t = 1; t <= 4; ++t)
            gestellt.emplace_back(t, QString::fromLatin1(s.urteile[t - 1]));
        Ergebnisdatei_schreiben(satz, QString::fromUtf8(s.name), gestellt,
                                ordner + QStringLiteral("/%1.ERG").arg(QString::fromUtf8(s.name)));
    }
}

void Aufnehmen(Laufendes_Programm& p, Aufnahme& a)
{
    Skript_Umgebung& u = p.umgebung;
    TForm1& haupt = p.Hauptfenster();
    haupt.showMaximized();
    a.Fenster(QStringLiteral("hauptfenster"), haupt);

    // A game: the name, the first task with two ticks, its solution.
    u.Fensterschritte << [&](QDialog& d) {
        Tippen(Feld(d, QStringLiteral("Edit_Namen")), QStringLiteral("Anna"));
        a.Fenster(QStringLiteral("name"), d);
        Druecken(d, QStringLiteral("BitBtn_Ok"));
    };
    p.Klicken(QStringLiteral("But_Aufgaben_stellen"));
    Ankreuzen(haupt, QStringLiteral("Check_Antwort_1"));
    Ankreuzen(haupt, QStringLiteral("Check_Antwort_3"));
    a.Fenster(QStringLiteral("aufgabe"), haupt);
    p.Klicken(QStringLiteral("But_Wahl_abgeschlossen"));
    a.Fenster(QStringLiteral("loesung"), haupt);
    // The other tasks, each answered with the first ending ticked, to the end
    // of the game and its question, answered with No.
    for (int runde = 2; runde <= 4; ++runde) {
        p.Klicken(QStringLiteral("But_Aufgaben_stellen"));
        Ankreuzen(haupt, QStringLiteral("Check_Antwort_1"));
        if (runde == 4)
            u.Antworten << Umgebung::Antwort::Nein;
        p.Klicken(QStringLiteral("But_Wahl_abgeschlossen"));
    }
    a.Meldung(QStringLiteral("spielende"), haupt, u);
    u.Fensterschritte << [&](QDialog& d) {
        a.Fenster(QStringLiteral("einzelergebnisse"), d);
        a.Menue(QStringLiteral("einzelergebnisse_menue"), d, QStringLiteral("Datei1"));
        d.hide();
    };
    p.Menue_waehlen(QStringLiteral("LetztesEinzelErgebnis1"));
    u.Fensterschritte << [&](QDialog& d) {
        a.Fenster(QStringLiteral("gesamtergebnisse"), d);
        d.hide();
    };
    p.Menue_waehlen(QStringLiteral("Gesamtergebnissesehendrucken1"));
    a.Menue(QStringLiteral("einstellungen"), haupt, QStringLiteral("Einstellungen1"));

    // The editing level and every window it opens.
    u.Fensterschritte << [&](QDialog& d) {
        Tippen(Feld(d, QStringLiteral("Password")), QStringLiteral("tessaro"));
        a.Fenster(QStringLiteral("passwort"), d);
        Druecken(d, QStringLiteral("OKBtn"));
    };
    // Entered with the delivered password, the editor recommends changing it
    // as soon as it shows; the advice is left for later.
    u.Antworten << Umgebung::Antwort::Nein;
    u.Fensterschritte << [&](QDialog& editor) {
        a.Meldung(QStringLiteral("passwort_empfehlung"), editor, u);
        a.Fenster(QStringLiteral("editor"), editor);
        a.Menue(QStringLiteral("editor_menue"), editor, QStringLiteral("Datei1"));

        Druecken(editor, QStringLiteral("Speed_neue_Aufgabe"));
        Tippen(Feld(editor, QStringLiteral("Edit_Aussagenanfang")), QStringLiteral("Die Stadt Lyon liegt ..."));
        const QStringList enden = {QStringLiteral("in Frankreich."), QStringLiteral("an der Rhône."),
                                   QStringLiteral("am Atlantik."), QStringLiteral("nördlich von Paris.")};
        for (int k = 1; k <= 4; ++k)
            Tippen(Feld(editor, QStringLiteral("Edit_Aussagenende_%1").arg(k)), enden[k - 1]);
        Ankreuzen(editor, QStringLiteral("CheckBox1"));
        Ankreuzen(editor, QStringLiteral("CheckBox2"));
        a.Fenster(QStringLiteral("editor_neu"), editor);
        Druecken(editor, QStringLiteral("Speed_Daten_aktualisieren"));

        u.Fensterschritte << [&](QDialog& d) {
            Tippen(Feld(d, QStringLiteral("Edit_Thema")), QStringLiteral("Europäische Städte"));
            a.Fenster(QStringLiteral("thema"), d);
            Druecken(d, QStringLiteral("BitBtn1"));
        };
        Druecken(editor, QStringLiteral("But_Thema_aendern"));

        u.Fensterschritte << [&](QDialog& d) {
            Tippen(Feld(d, QStringLiteral("Edit_such_Aussagenende")), QStringLiteral("Rhein"));
            Druecken(d, QStringLiteral("But_suchen"));
            a.Fenster_mit(QStringLiteral("suchen"), editor, d);
            Druecken(d, QStringLiteral("BitBtn_zurueck"));
        };
        Druecken(editor, QStringLiteral("But_suchen"));

        u.Fensterschritte << [&](QDialog& d) {
            a.Fenster(QStringLiteral("druckeinstellungen"), d);
            Druecken(d, QStringLiteral("BitBtn_Ok"));
        };
        u.Druckerwahl << false;
        editor.findChild<QAction*>(QStringLiteral("denangezeigtenDatensatzdrucken1"))->trigger();

        u.Fensterschritte << [&](QDialog& d) {
            Tippen(Feld(d, QStringLiteral("Edit_neues_Passwort")), QStringLiteral("Geheim7"));
            Tippen(Feld(d, QStringLiteral("Edit_neues_Passwort_bestaetigen")), QStringLiteral("Geheim7"));
            a.Fenster(QStringLiteral("passwort_aendern"), d);
            Druecken(d, QStringLiteral("CancelBtn"));
        };
        editor.findChild<QAction*>(QStringLiteral("Pawortndern1"))->trigger();

        // The learning platform's export asks for the form first.
        u.Fensterschritte << [&](QDialog& d) {
            a.Fenster(QStringLiteral("moodle_export"), d);
            Druecken(d, QStringLiteral("BitBtn2"));
        };
        editor.findChild<QAction*>(QStringLiteral("AufgabenfuerMoodleexportieren1"))->trigger();

        // The class analysis of a folder of the class's result files.
        const QString klasse = p.ordner.Pfad(QStringLiteral("Klasse 7b"));
        Klassenergebnisse(klasse);
        u.Fensterschritte << [&](QDialog& d) {
            u.Ordnernamen << klasse;
            d.findChild<QAction*>(QStringLiteral("Ordneroeffnen1"))->trigger();
            a.Fenster(QStringLiteral("auswertung"), d);
            d.hide();
        };
        editor.findChild<QAction*>(QStringLiteral("Auswertung1"))->trigger();

        // Leaving with the set unsaved asks first; "No" leaves it unsaved.
        u.Antworten << Umgebung::Antwort::Nein;
        Druecken(editor, QStringLiteral("BitBtn_zurueck"));
        a.Meldung(QStringLiteral("sichern_frage"), editor, u);
    };
    p.Klicken(QStringLiteral("But_Datenbearbeitung"));

    u.Fensterschritte << [&](QDialog& d) {
        a.Fenster(QStringLiteral("info"), d);
        Druecken(d, QStringLiteral("OKButton"));
    };
    p.Menue_waehlen(QStringLiteral("Info2"));
    p.Menue_waehlen(QStringLiteral("Hilfe1"));
    a.Meldung(QStringLiteral("hilfe"), haupt, u);

    // Without the password file the editing level stays closed: a warning,
    // then the report of the failed read.
    QFile::remove(p.ordner.Pfad(QStringLiteral("P_3.SIC")));
    const qsizetype vorher = u.Meldungen.size();
    p.Klicken(QStringLiteral("But_Datenbearbeitung"));
    a.Meldung(QStringLiteral("passwortdatei_fehlt"), haupt, u, vorher);
    a.Meldung(QStringLiteral("datei_nicht_gefunden"), haupt, u, vorher + 1);

    Fehler << u.Unerwartet;
}

// Games of other pupils earlier that morning, so that the total results show
// a class's log.
void Fruehere_Spiele(Testordner& ordner)
{
    auto satz = std::make_unique<Aufgabensatz>();
    Beispielsatz_laden(*satz);
    const struct {
        const char* name;
        int punkte;
        int minute;
    } spiele[] = {{"Ben", 12, 5}, {"Clara", 16, 12}, {"David", 6, 20}, {"Emma", 10, 41}};
    for (const auto& spiel : spiele) {
        Spielstand stand;
        stand.Spielername = QString::fromUtf8(spiel.name);
        stand.Punkte = spiel.punkte;
        stand.Punkte_moeglich = 16;
        Gesamtergebnis_anhaengen(Neuer_Eintrag(stand, *satz, QDateTime(QDate(2026, 12, 17), QTime(8, spiel.minute))),
                                 ordner.Pfad(Gesamtprotokoll));
    }
}

// The guide with each picture it names embedded; the names it gives but no
// picture has are faults.
QByteArray Einbetten(const QByteArray& vorlage, const QDir& bilder)
{
    QString html = QString::fromUtf8(vorlage);
    static const QRegularExpression verweis(QStringLiteral("src=\"bilder/([a-z_]+)\\.png\""));
    QString ergebnis;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch& treffer : verweis.globalMatch(html)) {
        QFile datei(bilder.filePath(treffer.captured(1) + QStringLiteral(".png")));
        if (!datei.open(QIODevice::ReadOnly)) {
            Fehler << QStringLiteral("Bild %1 genannt, aber nicht aufgenommen").arg(treffer.captured(1));
            continue;
        }
        ergebnis += html.mid(bis, treffer.capturedStart() - bis);
        ergebnis += QStringLiteral("src=\"data:image/png;base64,") + QString::fromLatin1(datei.readAll().toBase64())
                    + QLatin1Char('"');
        bis = treffer.capturedEnd();
    }
    ergebnis += html.mid(bis);
    return ergebnis.toUtf8();
}

// The offscreen screen tells of every window operation it lacks; the pictures
// need none of them.
void Meldungen_des_Bildschirms_weglassen(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, kontext, text)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(Meldungen_des_Bildschirms_weglassen);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() != 4) {
        std::fprintf(stderr, "Aufruf: bilder_aufnehmen VORLAGE.html EINFUEHRUNG.html BILDERORDNER\n");
        return 2;
    }
    QDir().mkpath(argumente[3]);
    QFile vorlage(argumente[1]);
    if (!vorlage.open(QIODevice::ReadOnly))
        qFatal("Vorlage %s nicht lesbar", qPrintable(argumente[1]));
    {
        Aufnahme aufnahme(argumente[3]);
        Laufendes_Programm programm(Bildschirm_messen(*QGuiApplication::primaryScreen()), Fruehere_Spiele);
        Aufnehmen(programm, aufnahme);
    }
    const QByteArray einfuehrung = Einbetten(vorlage.readAll(), QDir(argumente[3]));
    for (const QString& fehler : Fehler)
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
    if (!Fehler.isEmpty())
        return 1;
    QFile ausgabe(argumente[2]);
    if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(einfuehrung) != einfuehrung.size())
        qFatal("%s nicht geschrieben", qPrintable(argumente[2]));
    return 0;
}
