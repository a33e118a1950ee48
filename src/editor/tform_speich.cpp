/*
 * Shows the tasks of a set one at a time and lets the user browse, edit and manage them. The
 * constructor builds the controls first and the menu after them. The selector's index carries the
 * number of the shown task; navigation reads it, works out the next number and fills the fields
 * from m_dokument. m_zustand decides between viewing and editing, and Zustand_zeigen() passes that
 * on to the fields and buttons. Leaving through reject() first passes a guard that looks at the
 * mode and at whether the document is saved.
 */
#include "editor/tform_speich.h"

#include "data/aufgabensatz_dokument.h"
#include "data/status_text.h"
#include "editor/aufgaben_bearbeiten.h"
#include "ui/ankreuzkaestchen.h"
#include "ui/benutzeraktion.h"
#include "ui/farben.h"
#include "ui/fensterbau.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"
#include "ui/tabelle_speichern.h"
#include "ui/zeichen_1252_pruefung.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only the area's own colour: buttons and fields on it keep their face.
void Flaeche_faerben(QWidget* element, const QColor& farbe)
{
    QPalette palette = element->palette();
    palette.setColor(QPalette::Window, farbe);
    element->setPalette(palette);
    // A child widget leaves its background to its parent unless this is set, and the palette's
    // colour would not show.
    element->setAutoFillBackground(true);
}

// A field keeps its colours while it is disabled, so that the shown task stays
// legible; that it cannot be typed into shows in the buttons.
void Feldfarben(QLineEdit* feld, const QColor& text, const QColor& grund)
{
    QPalette palette = feld->palette();
    // All three groups are set because a disabled field takes its colours from the Disabled one.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(gruppe, QPalette::Text, text);
        palette.setColor(gruppe, QPalette::Base, grund);
    }
    feld->setPalette(palette);
}

} // namespace

TForm_Speich::TForm_Speich(QWidget* eltern, Umgebung& umgebung, Aufgabensatz_Dokument& dokument,
                           Umgebung::Dateidialog& aufgaben_oeffnen, Dialoge dialoge)
    : QDialog(eltern),
      m_umgebung(umgebung),
      m_dokument(dokument),
      m_aufgaben_oeffnen(aufgaben_oeffnen),
      m_dialoge(std::move(dialoge)),
      Tabelle_exportieren(Tabellendialog())
{
    setObjectName(QStringLiteral("Form_Speich"));
    // The designed client area, 800 x 550, under a menu bar in the window's font.
    m_skalierung = Skalierung_waehlen(m_umgebung, this, QSize(800, 576), true);
    const Fensterskalierung& skalierung = m_skalierung;
    const int s = skalierung.s;
    Normalgroesse_setzen(this, QSize(Skaliert(808, s), Skaliert(604, s)), m_umgebung);
    setWindowState(Qt::WindowMaximized);

    // The window's font comes first here, so that each label can take the
    // width of its text as it is created.
    setFont(Schrift(Schrifthoehe_Editor(skalierung.Schriftbreite), true));
    m_client = Anlegen<QWidget>(this, QStringLiteral("Clientbereich"));
    // The filter moves both bars when the client area is resized, so they must exist before the
    // dialog is first shown.
    m_client->installEventFilter(this);
    Steuerelemente_anlegen(s);
    // On a screen wider than the window is designed for, the controls keep to
    // the middle; the bars stay docked across the whole width.
    Einruecken({m_client, Panel_Leiste_oben, Panel_Leiste_unten}, {Panel_Leiste_oben, Panel_Leiste_unten},
               skalierung.Einzug);
    // Must come before the next line, which looks up the menu bar created here among the children.
    Menue_anlegen();
    Menueschrift_setzen(findChild<QMenuBar*>(), Schrift(font().pixelSize(), false));

    Flaeche_faerben(m_client, Editorfarbe);
    // The caption shows the set's topic and count as they change.
    const auto titel = [this] { Titel_setzen(this, Status_Text(m_dokument.Satz())); };
    connect(&m_dokument, &Aufgabensatz_Dokument::Geaendert, this, titel);
    // The signal only reports later changes, so the first caption is set by hand.
    titel();
}

void TForm_Speich::Steuerelemente_anlegen(int s)
{
    Panel_Leiste_oben = Panel_anlegen(m_client, QStringLiteral("Panel_Leiste_oben"));
    Flaeche_faerben(Panel_Leiste_oben, Teal);
    Platzieren(Panel_Leiste_oben, s, 0, 0, 800, 81);
    // Each row names the member that is to receive its button; the pointer to member lets one loop
    // create the buttons and still fill the separate fields. The "&" in a text marks its shortcut
    // letter.
    const struct {
        QToolButton* TForm_Speich::*knopf;
        const char* name;
        const char16_t* text;
        const char16_t* hinweis;
        int links, oben;
    } knoepfe[] = {
        {&TForm_Speich::Speed_erste_Aufgabe, "Speed_erste_Aufgabe", u"&erste", u"die erste Aufgabe zeigen", 24, 8},
        {&TForm_Speich::Speed_vorherige_Aufgabe, "Speed_vorherige_Aufgabe", u"&vorherige",
         u"die vorherige Aufgabe zeigen", 168, 8},
        {&TForm_Speich::Speed_naechste_Aufgabe, "Speed_naechste_Aufgabe", u"&nächste", u"die nächste Aufgabe zeigen",
         320, 8},
        {&TForm_Speich::Speed_letzte_Aufgabe, "Speed_letzte_Aufgabe", u"&letzte", u"die letzte Aufgabe zeigen", 472, 8},
        {&TForm_Speich::Speed_neue_Aufgabe, "Speed_neue_Aufgabe", u"ne&ue", u"eine neue Aufgabe erstellen", 24, 45},
        {&TForm_Speich::Speed_Aufgabe_loeschen, "Speed_Aufgabe_loeschen", u"lö&schen",
         u"die angezeigte Aufgabe löschen", 168, 45},
        {&TForm_Speich::Speed_Aufgabe_bearbeiten, "Speed_Aufgabe_bearbeiten", u"&bearbeiten",
         u"die angezeigte Aufgabe bearbeiten", 320, 45},
        {&TForm_Speich::Speed_Bearbeitung_abbrechen, "Speed_Bearbeitung_abbrechen", u"&abbrechen",
         u"die Bearbeitung der aktuellen Aufgabe abbrechen", 472, 45},
        {&TForm_Speich::Speed_Daten_aktualisieren, "Speed_Daten_aktualisieren", u"aktual&isieren",
         u"die neu erstellte oder bearbeitete Aufgabe sichern", 672, 45},
    };
    for (const auto& k : knoepfe) {
        auto* knopf = Anlegen<QToolButton>(Panel_Leiste_oben, QString::fromLatin1(k.name));
        knopf->setText(QString::fromUtf16(k.text));
        knopf->setToolTip(QString::fromUtf16(k.hinweis));
        // A click on one of these buttons leaves the focus in the field being edited, and Tab
        // passes them by.
        knopf->setFocusPolicy(Qt::NoFocus);
        Platzieren(knopf, s, k.links, k.oben, 105, 30);
        this->*k.knopf = knopf;
    }

    // Labels take the width of their text from their designed place.
    auto label = [&](const QString& name, const QString& text, int links, int oben) {
        auto* l = Anlegen<QLabel>(m_client, name);
        l->setText(text);
        Platzieren(l, s, links, oben, 121, 16);
        l->adjustSize();
        return l;
    };
    // This one grows to the left, so that it never runs under the selector.
    QLabel* geladen = label(QStringLiteral("Label_geladen_ist"), QStringLiteral("geladen ist Aufgabe:"), 324, 101);
    // The right edge stays at 324 + 144 = 468 design units, just short of the selector at 472. A
    // text wider than 144 units therefore starts further left than 324.
    geladen->move(Skaliert(324 + 144, s) - geladen->width(), geladen->y());
    ComboBox_Datensatz_Nummer = Anlegen<QComboBox>(m_client, QStringLiteral("ComboBox_Datensatz_Nummer"));
    // Task t stands at index t - 1: task 7 is the entry "007" at index 6. Gezeigte_Nummer() and
    // Aufgabe_anzeigen() rely on this.
    for (int t = 1; t <= Max_Aufgaben; ++t)
        ComboBox_Datensatz_Nummer->addItem(QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0')));
    ComboBox_Datensatz_Nummer->setToolTip(QStringLiteral("hier erscheint die Nummer der angezeigten Aufgabe"));
    Platzieren(ComboBox_Datensatz_Nummer, s, 472, 96, 57, 24);

    auto feld = [&](const QString& name, int oben) {
        auto* f = Anlegen<QLineEdit>(m_client, name);
        f->setValidator(new Zeichen_1252_Pruefung(f));
        Platzieren(f, s, 56, oben, 600, 24);
        return f;
    };
    QLabel* anfang = label(QStringLiteral("Label_Aussagenanfang"), QStringLiteral("Aussagenanfang:"), 56, 138);
    Edit_Aussagenanfang = feld(QStringLiteral("Edit_Aussagenanfang"), 160);
    anfang->setBuddy(Edit_Aussagenanfang); // the field's name for a screen reader
    Edit_Aussagenanfang->setMaxLength(200); // only the first 100 characters are stored
    Feldfarben(Edit_Aussagenanfang, Gelb, Kastanienbraun);
    // And this one keeps a margin to the window's right edge, part of which
    // the window manager's border may take.
    QLabel* wahr_o_f = label(QStringLiteral("Label_wahr_o_f"), QStringLiteral("wahr oder falsch"), 672, 194);
    // At a scale where a unit is a pixel, a label 130 wide would end at 802; it moves to 792 - 130
    // = 662. One of 100 stays at 672.
    wahr_o_f->move(std::min(wahr_o_f->x(), Skaliert(792, s) - wahr_o_f->width()), wahr_o_f->y());
    for (int k = 1; k <= 4; ++k) {
        // Rows are 72 units apart: for k = 3 the offset is 144, so the label lies at 354, the
        // field at 376 and the box at 382. Names and captions count from 1, the arrays from 0.
        const int zeile = 72 * (k - 1);
        QLabel* beschriftung = label(QStringLiteral("Label_Aussagenende_%1").arg(k),
                                     QStringLiteral("Aussagenende %1:").arg(k), 56, 210 + zeile);
        QLineEdit* ende = feld(QStringLiteral("Edit_Aussagenende_%1").arg(k), 232 + zeile);
        beschriftung->setBuddy(ende);
        ende->setMaxLength(100);
        Feldfarben(ende, Schwarz, Weiss);
        Edit_Aussagenende[k - 1] = ende;
        auto* box = Anlegen<Ankreuzkaestchen>(m_client, QStringLiteral("CheckBox%1").arg(k));
        box->Gesperrt_lesbar(true); // the truth values are read while viewing
        box->setAccessibleName(QStringLiteral("Aussagenende %1 wahr").arg(k));
        Platzieren(box, s, 720, 238 + zeile, 17, 17);
        CheckBox[k - 1] = box;
    }
    Eingabe_einrichten(s);
    // Zustand_zeigen() would not do here, since it also touches a button of the lower bar, which
    // is created further down.
    Felder_freigeben(false);

    Panel_Leiste_unten = Panel_anlegen(m_client, QStringLiteral("Panel_Leiste_unten"));
    Flaeche_faerben(Panel_Leiste_unten, Kastanienbraun);
    // 504 + 46 = 550, the height of the designed client area. After a resize the event filter
    // places the bar anew.
    Platzieren(Panel_Leiste_unten, s, 0, 504, 800, 46);
    auto unten = [&](const QString& name, const QString& text, const QString& hinweis, int links, int breite) {
        auto* k = Anlegen<QPushButton>(Panel_Leiste_unten, name);
        k->setText(text);
        k->setToolTip(hinweis);
        Platzieren(k, s, links, 6, breite, 32);
        return k;
    };
    But_Thema_aendern = unten(QStringLiteral("But_Thema_aendern"), QStringLiteral("&Thema ändern"),
                              QStringLiteral("das Thema des aktuellen Aufgabensatzes ändern"), 8, 169);
    But_suchen = unten(QStringLiteral("But_suchen"), QStringLiteral("suchen"), QString(), 368, 113);
    BitBtn_zurueck = unten(QStringLiteral("BitBtn_zurueck"), QStringLiteral("&zurück"),
                           QStringLiteral("zurück zur Spielebene"), 672, 105);

    QWidget* vorher = ComboBox_Datensatz_Nummer;
    // The chain runs from the selector through the text fields, then the truth values, then the
    // lower bar. The casts give the list one element type, which the compiler cannot derive from
    // mixed pointers.
    for (QWidget* naechstes : {static_cast<QWidget*>(Edit_Aussagenanfang), static_cast<QWidget*>(Edit_Aussagenende[0]),
                               static_cast<QWidget*>(Edit_Aussagenende[1]), static_cast<QWidget*>(Edit_Aussagenende[2]),
                               static_cast<QWidget*>(Edit_Aussagenende[3]), static_cast<QWidget*>(CheckBox[0]),
                               static_cast<QWidget*>(CheckBox[1]), static_cast<QWidget*>(CheckBox[2]),
                               static_cast<QWidget*>(CheckBox[3]), static_cast<QWidget*>(But_Thema_aendern),
                               static_cast<QWidget*>(But_suchen), static_cast<QWidget*>(BitBtn_zurueck)}) {
        setTabOrder(vorher, naechstes);
        vorher = naechstes;
    }

    // Navigation() wraps its work in Benutzeraktion() itself, so these connections need no
    // Als_Aktion().
    connect(Speed_erste_Aufgabe, &QToolButton::clicked, this, [this] { Navigation(Schritt::Erste); });
    connect(Speed_vorherige_Aufgabe, &QToolButton::clicked, this, [this] { Navigation(Schritt::Vorherige); });
    connect(Speed_naechste_Aufgabe, &QToolButton::clicked, this, [this] { Navigation(Schritt::Naechste); });
    connect(Speed_letzte_Aufgabe, &QToolButton::clicked, this, [this] { Navigation(Schritt::Letzte); });
    // The activated signal comes only from the user's choice. setCurrentIndex() does not raise it,
    // so showing a task cannot call the handler again.
    connect(ComboBox_Datensatz_Nummer, &QComboBox::activated, this,
            Als_Aktion(m_umgebung, this, [this](int index) { ComboBox_Datensatz_NummerChange(index); }));
    connect(Speed_neue_Aufgabe, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Speed_neue_AufgabeClick(); }));
    connect(Speed_Aufgabe_bearbeiten, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Speed_Aufgabe_bearbeitenClick(); }));
    connect(Speed_Bearbeitung_abbrechen, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Speed_Bearbeitung_abbrechenClick(); }));
    connect(Speed_Daten_aktualisieren, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Speed_Daten_aktualisierenClick(); }));
    connect(Speed_Aufgabe_loeschen, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Speed_Aufgabe_loeschenClick(); }));
    connect(But_Thema_aendern, &QPushButton::clicked, this, [this] { But_Thema_aendernClick(); });
    connect(But_suchen, &QPushButton::clicked, this, [this] { But_suchenClick(); });
    // close() leads through QDialog's close event to reject(), so the button meets the same guard
    // as the close box.
    connect(BitBtn_zurueck, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_Speich::Menue_anlegen()
{
    auto* leiste = Anlegen<QMenuBar>(this, QStringLiteral("MainMenu1"));
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    QAction* neu = Menueeintrag(datei, QStringLiteral("neueDatensatzDateianlegen1"),
                           QStringLiteral("&neue Datensatz-Datei anlegen"));
    QAction* oeffnen = Menueeintrag(datei, QStringLiteral("Dateiffnen1"), QStringLiteral("Datensatz-Datei ö&ffnen"));
    QAction* speichern = Menueeintrag(datei, QStringLiteral("speichern1"), QStringLiteral("Datensatz-Datei &speichern"));
    datei->addSeparator();
    QAction* importieren = Menueeintrag(datei, QStringLiteral("AufgabenausTabelleimportieren1"),
                                        QStringLiteral("Aufgaben aus Tabelle &importieren …"));
    QAction* exportieren = Menueeintrag(datei, QStringLiteral("AufgabenalsTabelleexportieren1"),
                                        QStringLiteral("Aufgaben als Tabelle &exportieren …"));
    QAction* moodle_import = Menueeintrag(datei, QStringLiteral("AufgabenausMoodleimportieren1"),
                                          QStringLiteral("Aufgaben aus &Moodle importieren …"));
    QAction* moodle_export = Menueeintrag(datei, QStringLiteral("AufgabenfuerMoodleexportieren1"),
                                          QStringLiteral("Aufgaben für Moodle e&xportieren …"));
    datei->addSeparator();
    QAction* drucken = Menueeintrag(datei, QStringLiteral("denangezeigtenDatensatzdrucken1"),
                               QStringLiteral("den angezeigten Datensatz &drucken"));
    QAction* ansicht = Seitenansicht_Eintrag(datei);
    datei->addSeparator();
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));
    QAction* passwort = Menueeintrag(leiste, QStringLiteral("Pawortndern1"), QStringLiteral("&Paßwort ändern"));
    QAction* auswertung = Menueeintrag(leiste, QStringLiteral("Auswertung1"), QStringLiteral("Aus&wertung …"));

    // The layout gives the menu bar its own height and m_client the rest. A change of the window's
    // size thus reaches the client area as a resize, to which the event filter reacts.
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->setMenuBar(leiste);
    anordnung->addWidget(m_client);

    connect(neu, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { neueDatensatzDateianlegen1Click(); }));
    connect(oeffnen, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { Dateiffnen1Click(); }));
    connect(speichern, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { speichern1Click(); }));
    connect(importieren, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { AufgabenausTabelleimportieren1Click(); }));
    connect(exportieren, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { AufgabenalsTabelleexportieren1Click(); }));
    connect(moodle_import, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { AufgabenausMoodleimportieren1Click(); }));
    connect(moodle_export, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { AufgabenfuerMoodleexportieren1Click(); }));
    connect(drucken, &QAction::triggered, this, [this] { m_dialoge.Drucken(); });
    connect(ansicht, &QAction::triggered, this, [this] { m_dialoge.Seitenansicht(); });
    connect(beenden, &QAction::triggered, this, [this] { beenden1Click(); });
    connect(passwort, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { m_dialoge.Passwort_aendern(); }));
    connect(auswertung, &QAction::triggered, this, &TForm_Speich::Auswertung_gewuenscht);
}

bool TForm_Speich::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The two bars stay docked to the top and the bottom of the client area.
    if (objekt == m_client && ereignis->type() == QEvent::Resize) {
        // Only the widths follow the client area; the bars keep their heights. In a client area
        // 700 high, a lower bar of 46 starts at 654. The event is not consumed, so m_client still
        // handles it itself.
        Panel_Leiste_oben->setGeometry(0, 0, m_client->width(), Panel_Leiste_oben->height());
        Panel_Leiste_unten->setGeometry(0, m_client->height() - Panel_Leiste_unten->height(), m_client->width(),
                                        Panel_Leiste_unten->height());
    }
    // The handler's result decides about the key: true ends it here, false lets the field have it.
    if (ereignis->type() == QEvent::KeyPress)
        for (int k = 0; k <= 4; ++k)
            if (objekt == Textfeld(k))
                return Textfeld_Taste(k, *static_cast<QKeyEvent*>(ereignis));
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm_Speich::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // A spontaneous event comes from the window system, for example when a minimized window
    // returns. It must not start the view afresh, as that would jump to task 1 and leave the
    // editing mode.
    if (!ereignis->spontaneous())
        Benutzeraktion(m_umgebung, this, [this] { FormShow(); });
    // Over the editor once it is on the screen, not inside its showing.
    if (m_passwortempfehlung == Empfehlung::Faellig)
        QTimer::singleShot(0, this, Als_Aktion(m_umgebung, this, [this] { Passwortwechsel_anbieten(); }));
}

void TForm_Speich::Passwortwechsel_empfehlen()
{
    // The state moves on from Keine to Faellig and, once the message is given, to Gegeben, so a
    // second call does not renew the recommendation. Setting it shows nothing by itself; the next
    // showEvent() picks it up.
    if (m_passwortempfehlung == Empfehlung::Keine)
        m_passwortempfehlung = Empfehlung::Faellig;
}

void TForm_Speich::Passwortwechsel_anbieten()
{
    // Left before the recommendation could show: it shows at the next visit.
    if (!isVisible() || m_passwortempfehlung != Empfehlung::Faellig)
        return;
    // Set before the message, so that another queued call arriving while it is open finds nothing
    // due.
    m_passwortempfehlung = Empfehlung::Gegeben;
    if (m_umgebung.Meldung(this, Umgebung::Symbol::Warnung,
                           QStringLiteral("Die Aufgabenbearbeitung wurde mit dem mitgelieferten\nPaßwort geöffnet. "
                                          "Es steht in der Einführung, die auch\nSchüler lesen können: Mit ihm kann "
                                          "jeder alle Aufgaben\nund ihre Lösungen sehen.\n\nÄndere das Paßwort am "
                                          "besten gleich jetzt."),
                           Umgebung::Knoepfe::Aendern_Spaeter)
        == Umgebung::Antwort::Ja)
        m_dialoge.Passwort_aendern();
}

// Every opening starts viewing the first task; whether the set is saved is
// left as the last visit left it.
void TForm_Speich::FormShow()
{
    m_zustand.Ansichtsmodus = true;
    Zustand_zeigen();
    // Places each box 2 pixels below the top of its field. The height is taken from the field, not
    // from the box, so repeated openings do not shift it.
    for (int k = 0; k < 4; ++k)
        CheckBox[k]->move(CheckBox[k]->x(), Edit_Aussagenende[k]->y() + 2);
    Aufgabe_anzeigen(1);
}

// Escape does not leave the editor; the close box and "&zurück" do.
void TForm_Speich::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog would answer a plain Escape with reject(). The key ends here instead and does not
    // even reach the guard.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(ereignis);
}

void TForm_Speich::reject()
{
    // A refusal leaves the dialog open: QDialog ignores a close event when the window is still
    // visible after reject().
    if (Wache_passieren())
        QDialog::reject();
}

// True lets the caller go on, false keeps the user in the editor. Erst_aktualisieren blocks
// outright, while Sichern_fragen leaves the decision to the user.
bool TForm_Speich::Wache_passieren()
{
    switch (Wache_pruefen(m_zustand, m_dokument.Gesichert())) {
    case Wache::Erst_aktualisieren:
        Erst_aktualisieren_melden();
        return false;
    case Wache::Sichern_fragen:
        if (m_umgebung.Meldung(this, Umgebung::Symbol::Warnung,
                               QStringLiteral("Willst Du die Änderungen des aktuellen\nDatensatzes zunächst in einer "
                                              "Datei \nspeichern ?"),
                               Umgebung::Knoepfe::Ja_Nein)
            == Umgebung::Antwort::Ja)
            return false; // so that the user can save first
        // The changes are neither saved nor dropped here; the document stays as it is.
        return true;
    case Wache::Frei:
        break;
    }
    return true;
}

// For actions allowed only while viewing: returns the mode and tells the user why when it refuses.
bool TForm_Speich::In_der_Ansicht()
{
    if (!m_zustand.Ansichtsmodus)
        Erst_aktualisieren_melden();
    return m_zustand.Ansichtsmodus;
}

void TForm_Speich::Erst_aktualisieren_melden()
{
    Information(QStringLiteral("Aktualisiere zunächst die neue\nbzw. geänderte Aufgabe oder\nbreche die Eingabe bzw. "
                               "die Änderung\nder Aufgabe ab!"));
}

void TForm_Speich::Information(const QString& text)
{
    m_umgebung.Meldung(this, Umgebung::Symbol::Information, text, Umgebung::Knoepfe::Ok);
}

void TForm_Speich::Zustand_zeigen()
{
    const bool ansicht = m_zustand.Ansichtsmodus;
    Felder_freigeben(!ansicht);
    // The selector and But_suchen are not switched here. A choice made in the selector is
    // therefore checked against m_zustand in ComboBox_Datensatz_NummerChange().
    for (QWidget* element : std::initializer_list<QWidget*>{
             But_Thema_aendern, BitBtn_zurueck, Speed_erste_Aufgabe, Speed_vorherige_Aufgabe, Speed_naechste_Aufgabe,
             Speed_letzte_Aufgabe, Speed_neue_Aufgabe, Speed_Aufgabe_loeschen, Speed_Aufgabe_bearbeiten})
        element->setEnabled(ansicht);
    Speed_Bearbeitung_abbrechen->setEnabled(!ansicht);
    Speed_Daten_aktualisieren->setEnabled(!ansicht);
}

void TForm_Speich::Felder_freigeben(bool frei)
{
    Edit_Aussagenanfang->setEnabled(frei);
    for (int k = 0; k < 4; ++k) {
        Edit_Aussagenende[k]->setEnabled(frei);
        CheckBox[k]->setEnabled(frei);
    }
}

void TForm_Speich::Aufgabe_anzeigen(int t)
{
    // When Im_Satz() rejects the number, index -1 leaves the selector without an entry, so no task
    // seems to be chosen.
    ComboBox_Datensatz_Nummer->setCurrentIndex(Im_Satz(t, Anzahl()) ? t - 1 : -1);
    Felder_fuellen(Anzeige(m_dokument.Satz(), t));
}

void TForm_Speich::Felder_fuellen(const Aufgabentexte& texte)
{
    // Field 0 is the beginning of the statement, 1 to 4 are its endings, which the arrays hold at
    // k - 1.
    for (int k = 0; k <= 4; ++k)
        Textfeld_fuellen(k, k == 0 ? texte.Aussagenanfang : texte.Aussagenenden[k - 1]);
    for (int k = 0; k < 4; ++k)
        CheckBox[k]->setChecked(texte.Wahr[k]);
}

Aufgabentexte TForm_Speich::Felder() const
{
    // The counterpart of Felder_fuellen(): it collects the texts as they stand in the fields and
    // stores nothing. The beginning may be up to 200 characters long here.
    Aufgabentexte texte;
    texte.Aussagenanfang = Edit_Aussagenanfang->text();
    for (int k = 0; k < 4; ++k) {
        texte.Aussagenenden[k] = Edit_Aussagenende[k]->text();
        texte.Wahr[k] = CheckBox[k]->isChecked();
    }
    return texte;
}

int TForm_Speich::Gezeigte_Nummer() const
{
    // With nothing selected currentIndex() is -1 and the result 0, which is no task's number.
    return ComboBox_Datensatz_Nummer->currentIndex() + 1;
}

QRect TForm_Speich::Platz_fuer_die_Suche() const
{
    const QRect aussen = frameGeometry();
    // The selector's position is relative to the client area and has to be turned into screen
    // coordinates like those of the frame. With the frame's top at 40 and the selector's at 180,
    // the edge lies at 178 and the height is 138.
    const int unterkante = ComboBox_Datensatz_Nummer->mapToGlobal(QPoint(0, 0)).y() - 2;
    return QRect(aussen.topLeft(), QSize(aussen.width(), unterkante - aussen.top()));
}

int TForm_Speich::Anzahl() const
{
    // The :: reaches the free function; without it the name would mean this member, which takes no
    // argument.
    return ::Anzahl(m_dokument.Satz());
}

void TForm_Speich::Navigation(Schritt schritt)
{
    Benutzeraktion(m_umgebung, this, [&] { Aufgabe_anzeigen(Navigieren(schritt, Gezeigte_Nummer(), Anzahl())); });
}

void TForm_Speich::ComboBox_Datensatz_NummerChange(int index)
{
    const Auswahl auswahl = Auswahl_pruefen(m_zustand, index + 1, Anzahl());
    if (auswahl.meldung == Auswahl::Meldung::Nicht_ueberspringen)
        Information(QStringLiteral("Überspringe bitte keine\nleeren Datensätze !"));
    else if (auswahl.meldung == Auswahl::Meldung::Datensatz_leer)
        Information(QStringLiteral("Dieser Datensatz ist leer!"));
    // The selector has already moved to the user's choice when this runs, so the number decided
    // here must be written back even after a refusal.
    ComboBox_Datensatz_Nummer->setCurrentIndex(auswahl.Nummer - 1);
    // Not done through Aufgabe_anzeigen(), which empties the selector for a number outside the
    // set, whereas here the decided number stays visible.
    Felder_fuellen(Anzeige(m_dokument.Satz(), auswahl.Nummer));
}
