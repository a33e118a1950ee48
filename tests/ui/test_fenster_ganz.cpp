#include "editorhilfen.h"
#include "game/tform1.h"
#include "laufendes_programm.h"
#include "testlauf.h"
#include "ui/meldungsfenster.h"
#include "ui/qt_umgebung.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Every window of the program on the screen this run is given (the test runs
// once for each of today's common screens, see tests/CMakeLists.txt): each
// window lies in the screen's work area, each control inside its window,
// every caption is whole and no two controls lie over each other. The program
// is told of the screen as the machine tells it.
class Test_Fenster_ganz : public QObject {
    Q_OBJECT
private slots:
    void Jedes_Fenster_ganz_auf_dem_Bildschirm();
};

namespace {

QString Name(const QWidget* element)
{
    return element->window()->objectName() + QLatin1Char('/') + element->objectName();
}

// A control of the program's own, not a part of a toolkit control (a grid's
// scroll bars, a drop-down list's inner parts).
bool Eigenes_Steuerelement(const QWidget* element)
{
    for (const QWidget* eltern = element->parentWidget(); eltern && !eltern->isWindow();
         eltern = eltern->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(eltern) || qobject_cast<const QComboBox*>(eltern))
            return false;
    return true;
}

// A caption: a text on the window, not a panel's.
bool Beschriftung(const QWidget* element)
{
    auto* label = qobject_cast<const QLabel*>(element);
    return label && !label->text().isEmpty() && label->frameShape() == QFrame::NoFrame;
}

// A coloured bar, on which a tick box may lie but no caption.
bool Balken(const QWidget* element)
{
    auto* label = qobject_cast<const QLabel*>(element);
    return label && label->text().isEmpty() && label->autoFillBackground() && label->frameShape() == QFrame::NoFrame;
}

// A panel: a framed area that holds its own controls.
bool Panel(const QWidget* element)
{
    auto* label = qobject_cast<const QLabel*>(element);
    return label && label->frameShape() != QFrame::NoFrame;
}

// The entries of a menu (or a menu bar) that share their underlined letter.
QStringList Doppelte_Buchstaben(const QWidget* menue)
{
    QStringList befunde;
    QHash<QChar, QString> vergeben;
    for (const QAction* eintrag : menue->actions()) {
        const QString text = eintrag->text();
        const qsizetype und = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (!eintrag->isVisible() || und < 0)
            continue;
        const QChar buchstabe = text.at(und + 1).toLower();
        if (vergeben.contains(buchstabe))
            befunde << Name(menue) + QStringLiteral(": \"") + vergeben[buchstabe] + QStringLiteral("\" und \"") + text
                           + QStringLiteral("\" teilen einen Buchstaben");
        else
            vergeben.insert(buchstabe, text);
    }
    return befunde;
}

// Controls that must not lie over one another. A panel holds its controls as
// its children, so nothing else lies on it; a picture lies under everything.
bool Darf_nicht_ueberlappen(const QWidget* element)
{
    return Panel(element) || Beschriftung(element) || Balken(element) || qobject_cast<const QAbstractButton*>(element)
           || qobject_cast<const QLineEdit*>(element) || qobject_cast<const QComboBox*>(element)
           || qobject_cast<const QGroupBox*>(element) || qobject_cast<const QAbstractScrollArea*>(element);
}

bool Ueberlappen_verboten(const QWidget* a, const QWidget* b)
{
    if (!Darf_nicht_ueberlappen(a) || !Darf_nicht_ueberlappen(b))
        return false;
    if (Balken(a) || Balken(b))
        return Beschriftung(a) || Beschriftung(b);
    return true;
}

// The room a caption needs in its control, or an empty size where the control
// has no caption of its own.
QSize Platzbedarf(const QWidget* element)
{
    const QFontMetrics masse = element->fontMetrics();
    // A label with a buddy shows its "&" as the underlined letter.
    if (auto* label = qobject_cast<const QLabel*>(element); label && !label->text().isEmpty())
        return masse.size(label->buddy() ? Qt::TextShowMnemonic : 0, label->text())
               + QSize(2 * label->frameWidth(), 2 * label->frameWidth());
    if (qobject_cast<const QRadioButton*>(element) || qobject_cast<const QCheckBox*>(element)) {
        // The mark and the text beside it; the style's margins above and below may go.
        if (static_cast<const QAbstractButton*>(element)->text().isEmpty())
            return {};
        const int marke = element->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, element);
        return QSize(element->sizeHint().width(), std::max(marke, masse.height()));
    }
    if (auto* knopf = qobject_cast<const QAbstractButton*>(element)) {
        QSize bedarf = masse.size(Qt::TextShowMnemonic, knopf->text());
        if (!knopf->icon().isNull())
            bedarf += QSize(knopf->iconSize().width() + 4, 0);
        return bedarf + QSize(4, 2); // the button's own frame
    }
    if (auto* gruppe = qobject_cast<const QGroupBox*>(element))
        return QSize(masse.horizontalAdvance(gruppe->title()), masse.height());
    return {};
}

QStringList Befunde(QWidget* fenster)
{
    QStringList befunde;
    if (!QTest::qWaitForWindowExposed(fenster))
        return {fenster->objectName() + QStringLiteral(" wurde nicht gezeigt")};
    const QRect arbeitsbereich = fenster->screen()->availableGeometry();
    // A maximised window takes its size from the window system, and its
    // controls follow once that size has arrived; at a fractional scale
    // factor the frame may come to a logical pixel less.
    const auto fuellt = [&] {
        const QSize rest = arbeitsbereich.size() - fenster->frameGeometry().size();
        return std::abs(rest.width()) <= 1 && std::abs(rest.height()) <= 1;
    };
    if (fenster->isMaximized() && !QTest::qWaitFor(fuellt))
        befunde << fenster->objectName() + QStringLiteral(" füllt den Arbeitsbereich nicht");
    QCoreApplication::sendPostedEvents();
    // A frame of whole device pixels may come to a logical pixel more at a
    // fractional scale factor.
    if (!arbeitsbereich.adjusted(-1, -1, 1, 1).contains(fenster->frameGeometry()))
        befunde << QStringLiteral("%1 liegt nicht im Arbeitsbereich: %2,%3 %4 x %5")
                       .arg(fenster->objectName())
                       .arg(fenster->frameGeometry().x()).arg(fenster->frameGeometry().y())
                       .arg(fenster->frameGeometry().width()).arg(fenster->frameGeometry().height());

    QList<QWidget*> sichtbar;
    for (QWidget* element : fenster->findChildren<QWidget*>())
        if (element->isVisible() && !element->isWindow() && Eigenes_Steuerelement(element))
            sichtbar << element;

    for (QWidget* element : sichtbar) {
        const QRect global(element->mapToGlobal(QPoint(0, 0)), element->size());
        if (!arbeitsbereich.contains(global))
            befunde << Name(element) + QStringLiteral(" liegt nicht im Arbeitsbereich");
        if (!element->parentWidget()->rect().contains(element->geometry()))
            befunde << Name(element) + QStringLiteral(" ragt aus ") + element->parentWidget()->objectName();
        const QSize bedarf = Platzbedarf(element);
        if (bedarf.width() > element->width() || bedarf.height() > element->height())
            befunde << QStringLiteral("%1 braucht %2 x %3, hat %4 x %5")
                           .arg(Name(element))
                           .arg(bedarf.width()).arg(bedarf.height())
                           .arg(element->width()).arg(element->height());
        if (auto* leiste = qobject_cast<QMenuBar*>(element)) {
            for (QAction* eintrag : leiste->actions())
                if (eintrag->isVisible() && !leiste->rect().contains(leiste->actionGeometry(eintrag)))
                    befunde << Name(element) + QStringLiteral(": ") + eintrag->text() + QStringLiteral(" fehlt");
            // Every menu shows the bar's font, the bar's own menu of the
            // entries that do not fit beside each other too.
            QList<QMenu*> menues = leiste->findChildren<QMenu*>();
            for (QAction* eintrag : leiste->actions())
                if (eintrag->menu())
                    menues << eintrag->menu();
            for (const QMenu* menue : menues)
                if (menue->font() != leiste->font())
                    befunde << Name(element) + QStringLiteral(": das Menü \"") + menue->title()
                                   + QStringLiteral("\" hat eine andere Schrift");
            // A letter that two entries of one menu share only moves between them.
            befunde << Doppelte_Buchstaben(leiste);
            for (const QMenu* menue : menues)
                befunde << Doppelte_Buchstaben(menue);
        }
    }

    for (QWidget* a : sichtbar)
        for (QWidget* b : sichtbar)
            if (a < b && a->parentWidget() == b->parentWidget() && Ueberlappen_verboten(a, b)
                && a->geometry().intersects(b->geometry()))
                befunde << Name(a) + QStringLiteral(" liegt über ") + b->objectName();
    return befunde;
}

// A window step that looks at the window and then does what `weiter` does.
Skript_Umgebung::Fensterschritt Pruefen_und(QStringList& befunde, std::function<void(QDialog&)> weiter)
{
    return [&befunde, weiter](QDialog& dialog) {
        befunde << Befunde(&dialog);
        weiter(dialog);
    };
}

void Druecken(QDialog& dialog, const QString& knopf)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
}

void Menue(QDialog& dialog, const QString& eintrag)
{
    dialog.findChild<QAction*>(eintrag)->trigger();
}

} // namespace

void Test_Fenster_ganz::Jedes_Fenster_ganz_auf_dem_Bildschirm()
{
    Laufendes_Programm p(Bildschirm_messen(*QGuiApplication::primaryScreen()));
    QStringList befunde;
    Skript_Umgebung& u = p.umgebung;
    // Every window made from now on is fitted with the frame the screen
    // really draws, as the program's are.
    u.Rahmen_messen = true;
    TForm1& haupt = p.Hauptfenster();
    haupt.showMaximized();
    befunde << Befunde(&haupt);

    // The editing level with every dialog it opens, in both its states.
    u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) {
        Tippen(d.findChild<QLineEdit*>(QStringLiteral("Password")), QStringLiteral("tessaro"));
        Druecken(d, QStringLiteral("OKBtn"));
    });
    // The advice to change the delivered password, as soon as the editor
    // shows, is left for later.
    u.Antworten << Umgebung::Antwort::Nein;
    u.Fensterschritte << Pruefen_und(befunde, [&](QDialog& editor) {
        Druecken(editor, QStringLiteral("Speed_neue_Aufgabe"));
        befunde << Befunde(&editor);
        Druecken(editor, QStringLiteral("Speed_Bearbeitung_abbrechen"));

        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("BitBtn2")); });
        Druecken(editor, QStringLiteral("But_Thema_aendern"));
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("BitBtn_zurueck")); });
        Druecken(editor, QStringLiteral("But_suchen"));
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("BitBtn_Ok")); });
        u.Druckerwahl << false;
        Menue(editor, QStringLiteral("denangezeigtenDatensatzdrucken1"));
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("CancelBtn")); });
        Menue(editor, QStringLiteral("Pawortndern1"));
        // The choice of the learning platform's form, and the class analysis
        // before any result file is chosen.
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("BitBtn2")); });
        Menue(editor, QStringLiteral("AufgabenfuerMoodleexportieren1"));
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { d.hide(); });
        Menue(editor, QStringLiteral("Auswertung1"));
        u.Antworten << Umgebung::Antwort::Nein; // "ne&ue" counts as a change: leave it unsaved
        Druecken(editor, QStringLiteral("BitBtn_zurueck"));
    });
    p.Klicken("But_Datenbearbeitung");

    u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { Druecken(d, QStringLiteral("OKButton")); });
    p.Menue_waehlen("Info2");

    // A game: the name dialog, a task, its solution, then Stop and both results.
    u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) {
        Tippen(d.findChild<QLineEdit*>(QStringLiteral("Edit_Namen")), QStringLiteral("Anna"));
        Druecken(d, QStringLiteral("BitBtn_Ok"));
    });
    p.Klicken("But_Aufgaben_stellen");
    befunde << Befunde(&haupt);
    p.Klicken("But_Wahl_abgeschlossen");
    befunde << Befunde(&haupt);
    u.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein; // stopped for real, the result not saved
    p.Klicken("But_Stopp");
    for (const char* eintrag : {"LetztesEinzelErgebnis1", "Gesamtergebnissesehendrucken1"}) {
        u.Fensterschritte << Pruefen_und(befunde, [](QDialog& d) { d.hide(); });
        p.Menue_waehlen(QString::fromLatin1(eintrag));
    }

    // The longest messages the program shows: the most lines, and the widest
    // lines with the widest buttons, the advice at the editor's first opening.
    QCOMPARE(u.Meldungen.value(0).knoepfe, Umgebung::Knoepfe::Aendern_Spaeter);
    for (const auto& [text, knoepfe] :
         {std::pair{QStringLiteral("Aktualisiere zunächst die neue\nbzw. geänderte Aufgabe oder\nbreche die "
                                   "Eingabe bzw. die Änderung\nder Aufgabe ab!"),
                    Umgebung::Knoepfe::Ja_Nein},
          std::pair{u.Meldungstexte().value(0), Umgebung::Knoepfe::Aendern_Spaeter}}) {
        Meldungsfenster meldung(&haupt, Umgebung::Symbol::Information, text, knoepfe);
        meldung.setObjectName(QStringLiteral("Meldung"));
        meldung.show();
        befunde << Befunde(&meldung);
    }

    for (const QString& befund : befunde)
        qWarning().noquote() << befund;
    QVERIFY2(befunde.isEmpty(), "Befunde siehe oben");
    QVERIFY2(u.Unerwartet.isEmpty(), qPrintable(u.Unerwartet.join(QLatin1Char('\n'))));
    QCOMPARE(u.Modale_Fenster.join(QLatin1Char(' ')), (QStringList{"Form_Passwort", "Form_Speich", "Form_Thema", "Form_suchen",
                                            "Form_Dat_Dr_Einstellung", "Form_Passwort_aendern", "Form_Moodle_Form",
                                            "Form_Auswertung", "Form_Info",
                                            "Form_Name", "Form_Einzel_Ergebnis", "Form_Ges_Ergebnis"}.join(QLatin1Char(' '))));
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Fenster_ganz>(argc, argv);
}

#include "test_fenster_ganz.moc"
