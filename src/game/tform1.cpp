/*
 * Builds the game's main window and keeps it in step with a Spiel. The constructor creates the
 * controls, fits them to the screen from a table of designed places and connects the signals;
 * clicks go to the game or to callbacks, and the game's signals come back as colours, texts and
 * enabled states. Geometry is made in layers: Einpassen scales the design, Ausrichten stretches
 * bars and columns to the client area, and Zeilen_anordnen spreads the rows, in that order, as
 * each reads sizes set before it. m_loesung_gezeigt is what the window adds to the game's phase.
 */
#include "game/tform1.h"

#include "data/aufgabensatz_dokument.h"
#include "data/status_text.h"
#include "game/bedienzustand.h"
#include "game/spiel.h"
#include "ui/ankreuzkaestchen.h"
#include "ui/benutzeraktion.h"
#include "ui/farben.h"
#include "ui/fensterbau.h"
#include "ui/hintergrundbild.h"
#include "ui/rahmenmessung.h"
#include "ui/runden.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString Hinweis_Kontrolle = QStringLiteral(
    "Das Kästchen zeigt die Antwort. Bei rotem Balken ist Ihre Entscheidung falsch, bei grünem richtig.");

// Where each control is designed, in pixels of the window's client area on
// a 4:3 screen 800 pixels wide; fitting the window scales these places to
// the screen it is on. Panels' controls are placed within their panel.
struct Entworfener_Platz {
    // The object name under which the control is looked up; it must match the name given when the
    // control is created.
    const char* name;
    int links, oben, breite, hoehe;
};
// Column controls count from the top of their column, which begins at 41: the box at 128 in
// Panel_rechts stands at 169 in the client area, inside the row that begins at 166. The rows'
// heights on screen are only a start, since Zeilen_anordnen moves them once the window has been
// activated.
constexpr Entworfener_Platz Entwurf[] = {
    {"Panel_oben", 0, 0, 790, 41},
    {"But_Aufgaben_stellen", 31, 5, 178, 28},
    {"But_Wahl_abgeschlossen", 245, 5, 348, 28},
    {"But_Datenbearbeitung", 632, 5, 137, 28},

    {"Panel_links", 0, 41, 60, 417},
    {"Label_Kontrolle", 13, 72, 27, 13},
    {"Label1", 0, 128, 3, 13},
    {"Label2", 0, 208, 3, 13},
    {"Label3", 0, 288, 3, 13},
    {"Label4", 0, 360, 3, 13},
    {"Check_Antwort_1_K", 20, 128, 17, 17},
    {"Check_Antwort_2_K", 20, 208, 17, 17},
    {"Check_Antwort_3_K", 20, 296, 17, 17},
    {"Check_Antwort_4_K", 20, 368, 17, 17},

    {"Panel_rechts", 730, 41, 60, 417},
    {"Label_Wahl", 14, 80, 30, 13},
    {"Check_Antwort_1", 22, 128, 17, 17},
    {"Check_Antwort_2", 22, 208, 17, 17},
    {"Check_Antwort_3", 22, 296, 17, 17},
    {"Check_Antwort_4", 22, 368, 17, 17},

    {"Panel_Frage", 78, 86, 640, 24},
    {"Panel_Antwort_1", 64, 166, 665, 24},
    {"Panel_Antwort_2", 64, 246, 665, 24},
    {"Panel_Antwort_3", 64, 326, 665, 24},
    {"Panel_Antwort_4", 64, 406, 665, 24},
    {"Panel_Wertungsanzeige", 0, 41, 319, 13},

    {"Panel_unten", 0, 458, 790, 54},
    {"Panel_Wertung", 31, 10, 514, 36},
    {"But_Stopp", 655, 10, 115, 36},
};

// Puts k in place of the %1. The name is read as UTF-8 because one of the texts passed in has an
// umlaut.
QString Nummeriert(const char* name, int k)
{
    return QString::fromUtf8(name).arg(k);
}

} // namespace

TForm1::TForm1(Umgebung& umgebung, Aufgabensatz_Dokument& dokument, Spiel& spiel,
               Umgebung::Dateidialog& aufgaben_oeffnen, Aufrufe aufrufe)
    : m_umgebung(umgebung),
      m_dokument(dokument),
      m_spiel(spiel),
      m_aufgaben_oeffnen(aufgaben_oeffnen),
      m_aufrufe(std::move(aufrufe)),
      m_bildschirm(m_umgebung.Bildschirm())
{
    setObjectName(QStringLiteral("Form1"));
    m_client = Anlegen<QWidget>(this, QStringLiteral("Clientbereich"));
    setCentralWidget(m_client);
    // The client area is watched rather than the window, because its size is what the bars,
    // columns and rows have to fill once the menu bar has taken its share.
    m_client->installEventFilter(this);
    new Rahmenwache(this, [this] { Rahmen_pruefen(); });
    Steuerelemente_anlegen();
    Menue_anlegen();
    Label_Kontrolle->setText(QStringLiteral("Kon-\ntrolle"));
    // The bar is never higher than in the font of the screen's width.
    m_menueleiste =
        Menuehoehe(menuBar(), Fensterschrift(Schriftgroesse(Nach_Bildschirmbreite(m_bildschirm).Schriftbreite)));
    // Comes after the controls and the menu exist and the menu bar's height is known: fitting
    // walks the table of placed controls and takes that height off the room available.
    Einpassen(Rahmen_fuer(m_umgebung, this, true));
    Normalgroesse_setzen(this, QSize(Skaliert(798, m_s), Skaliert(566, m_s)), m_umgebung);

    // Fitting carries over a bar width that means nothing before the first game, so the bar is
    // emptied here.
    Balken_setzen(0);
    Balken_an = true;
    Hintergrund_setzen(m_client, Standard_Hintergrund);
    Hintergrundbild_laden();
    for (QCheckBox* box : Check_Wahl)
        Hintergrund_setzen(box, Hintergrund(Panel_rechts));

    // The caption and the start button follow the set the game plays: the
    // loaded one as it changes, or a repeat's.
    const auto satz_zeigen = [this] {
        Titel_setzen(this, Status_Text(m_spiel.Satz()));
        Bedienung_anwenden();
    };
    connect(&m_dokument, &Aufgabensatz_Dokument::Geaendert, this, satz_zeigen);
    connect(&m_spiel, &Spiel::Satz_gewechselt, this, satz_zeigen);
    connect(&m_spiel, &Spiel::Ausgewertet, this, &TForm1::Bewertung_zeigen);
    connect(&m_spiel, &Spiel::Phase_geaendert, this, &TForm1::Phase_zeigen);
    // Loaded only after the connections are made, so that a change the document reports on loading
    // reaches the caption.
    m_dokument.Beispiel_laden();
    Bedienung_anwenden();
}

// Scales the whole design to the screen, given the margins the window's frame takes. It can run
// again at any time, and it puts the controls back to their designed places; whoever calls it
// later must follow with Ausrichten and, once the rows are laid out, Zeilen_anordnen.
void TForm1::Einpassen(const QMargins& rahmen)
{
    m_rahmen = rahmen;
    m_skalierung = Zeilenfenster_einpassen(m_bildschirm, rahmen + QMargins(0, m_menueleiste, 0, 0));
    // The old widths are read after this but before anything is placed. A bar of 150 in a space of
    // 600 thus becomes 200 when the space grows to 800.
    m_s = m_skalierung.s;
    // A score bar already shown keeps its share of the width between the columns.
    const int spalten_vorher = Breite_zwischen_Spalten();
    const int balken_vorher = Panel_Wertungsanzeige->width();

    // The buttons' and the bottom bar's font, which the window's size replaces
    // where the controls follow the window.
    const QFont knopfschrift = Schrift(Skaliert(11, m_s), true);
    for (QWidget* element : m_mit_Knopfschrift)
        element->setFont(knopfschrift);
    const QFont schrift = Fensterschrift(Schriftgroesse(m_skalierung.Schriftbreite));
    setFont(schrift);
    Menueschrift_setzen(menuBar(), schrift);
    QList<QWidget*> mit_Fensterschrift = {But_Aufgaben_stellen, But_Wahl_abgeschlossen, Panel_Frage,
                                          Label_Kontrolle, Label_Wahl, But_Datenbearbeitung, But_Stopp,
                                          Panel_Wertung};
    for (QLabel* panel : Panel_Antwort)
        mit_Fensterschrift << panel;
    // Second pass over controls that got the button font above: only the point size is exchanged,
    // and the rest of that font stays. In the other order the button font would overwrite the
    // size. Panel_unten is left out and keeps the button font whole.
    for (QWidget* element : mit_Fensterschrift) {
        QFont eigene = element->font();
        eigene.setPointSize(schrift.pointSize());
        element->setFont(eigene);
    }

    for (const auto& [element, ort] : m_entwurf)
        Platzieren(element, m_s, ort.x(), ort.y(), ort.width(), ort.height());
    // On a screen too wide for the width's factor the bars' controls keep to
    // the middle; the bars, the columns and the rows span the whole window.
    Einruecken({Panel_oben, Panel_unten}, {}, m_skalierung.Einzug);

    // Never lower than its text, which on a small screen is a pixel higher
    // than the designed label.
    Label_Wahl->resize(Label_Wahl->width(), std::max(Label_Wahl->height(), Label_Wahl->sizeHint().height()));
    // Sized to its two lines first, since centring it in the column needs the final width.
    Label_Kontrolle->adjustSize();
    Label_Kontrolle->move(Runden((Panel_links->width() - Label_Kontrolle->width()) / 2.0), Label_Kontrolle->y());
    Balken_setzen(spalten_vorher > 0 ? Runden(double(balken_vorher) * Breite_zwischen_Spalten() / spalten_vorher)
                                     : 0);
}

// Refits the window when the frame measured on the screen differs from the one assumed so far.
// Only a maximised window is refitted; in its normal size it keeps the scale it has.
void TForm1::Rahmen_pruefen()
{
    if (!isMaximized())
        return;
    const std::optional<QMargins> rahmen = Rahmen_gemessen(*this);
    // Nothing to do while the frame cannot be measured yet or has not changed. The comparison also
    // ends the circle in which a refit changes the menu's font, thereby resizes the client area,
    // and so leads back here: the second time the margins are equal.
    if (!rahmen || *rahmen == m_rahmen)
        return;
    // Remembers the new margins as well, then the two layout steps run again because fitting has
    // put everything back to the design.
    Einpassen(*rahmen);
    Ausrichten();
    if (m_aktiviert)
        Zeilen_anordnen();
}

// Creates the controls without places; these come from the table when the window is fitted. The
// order of creation matters where siblings overlap, as a later one lies above an earlier one.
void TForm1::Steuerelemente_anlegen()
{
    // Created first, so the picture lies beneath the rows and the score bar that share its area.
    Image1 = Anlegen<QLabel>(m_client, QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Panel_oben = Panel_anlegen(m_client, QStringLiteral("Panel_oben"));
    // The two flat buttons take no focus, so clicking them leaves the keyboard focus where it was,
    // for instance on a choice box.
    auto flacher_Knopf = [&](const QString& name, const QString& text) {
        auto* knopf = Anlegen<QToolButton>(Panel_oben, name);
        knopf->setText(text);
        knopf->setAutoRaise(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        m_mit_Knopfschrift << knopf;
        Textfarbe_setzen(knopf, Rot);
        return knopf;
    };
    But_Aufgaben_stellen = flacher_Knopf(QStringLiteral("But_Aufgaben_stellen"), Startknopf_Text(1));
    But_Wahl_abgeschlossen = flacher_Knopf(QStringLiteral("But_Wahl_abgeschlossen"),
                                           QStringLiteral("&Wahl zur aktuellen Aufgabe abschließen"));
    But_Datenbearbeitung = Anlegen<QPushButton>(Panel_oben, QStringLiteral("But_Datenbearbeitung"));
    But_Datenbearbeitung->setText(QStringLiteral("Aufgaben&bearbeitung"));
    But_Datenbearbeitung->setToolTip(QStringLiteral("Erstellen neuer Aufgaben, Bearbeiten alter Aufgaben"));
    m_mit_Knopfschrift << But_Datenbearbeitung;

    Panel_links = Panel_anlegen(m_client, QStringLiteral("Panel_links"));
    Label_Kontrolle = Anlegen<QLabel>(Panel_links, QStringLiteral("Label_Kontrolle"));
    Label_Kontrolle->setText(QStringLiteral("Kon-"));
    Label_Kontrolle->setToolTip(Hinweis_Kontrolle);
    m_mit_Knopfschrift << Label_Kontrolle;
    Textfarbe_setzen(Label_Kontrolle, Rot);
    for (int k = 1; k <= 4; ++k) {
        // The coloured bar is created before the box that stands on it; it spans nearly the whole
        // column and would otherwise cover the box.
        QLabel* balken = Anlegen<QLabel>(Panel_links, Nummeriert("Label%1", k));
        Label_Balken[k - 1] = balken;
        auto* kontrolle = Anlegen<Ankreuzkaestchen>(Panel_links, Nummeriert("Check_Antwort_%1_K", k));
        // The player never ticks these boxes: only the program does, to show the solution.
        kontrolle->setEnabled(false);
        kontrolle->Gesperrt_lesbar(true);
        kontrolle->setToolTip(Hinweis_Kontrolle);
        kontrolle->setAccessibleName(Nummeriert("Lösung zu Aussagenende %1", k));
        Check_Kontrolle[k - 1] = kontrolle;
    }

    Panel_rechts = Panel_anlegen(m_client, QStringLiteral("Panel_rechts"));
    Label_Wahl = Anlegen<QLabel>(Panel_rechts, QStringLiteral("Label_Wahl"));
    Label_Wahl->setText(QStringLiteral("Wahl"));
    Label_Wahl->setToolTip(QStringLiteral("Wenn Sie das Aussagenende für wahr halten, erzeugen Sie bitte durch "
                                          "einen Klick in das Kästchen einen Haken!"));
    m_mit_Knopfschrift << Label_Wahl;
    Textfarbe_setzen(Label_Wahl, Rot);
    for (int k = 1; k <= 4; ++k) {
        auto* wahl = Anlegen<Ankreuzkaestchen>(Panel_rechts, Nummeriert("Check_Antwort_%1", k));
        wahl->setAccessibleName(Nummeriert("Aussagenende %1 wahr", k));
        wahl->setAccessibleDescription(Label_Wahl->toolTip());
        Check_Wahl[k - 1] = wahl;
    }

    Panel_Frage = Panel_anlegen(m_client, QStringLiteral("Panel_Frage"));
    Panel_Frage->setText(QStringLiteral("Aussagenanfang"));
    m_mit_Knopfschrift << Panel_Frage;
    // The row is enabled by the first drawn task and is not disabled again.
    Panel_Frage->setEnabled(false);
    for (int k = 1; k <= 4; ++k) {
        QLabel* panel = Panel_anlegen(m_client, Nummeriert("Panel_Antwort_%1", k));
        panel->setText(Nummeriert("Aussagenende %1", k));
        m_mit_Knopfschrift << panel;
        Hintergrund_setzen(panel, Teal);
        Textfarbe_setzen(panel, Gelb);
        Panel_Antwort[k - 1] = panel;
    }

    Panel_Wertungsanzeige = Anlegen<QLabel>(m_client, QStringLiteral("Panel_Wertungsanzeige"));
    Panel_Wertungsanzeige->setToolTip(
        QStringLiteral("Anzeige des Prozentsatzses der erreichten von den möglichen Punkten"));
    Hintergrund_setzen(Panel_Wertungsanzeige, Rot);

    Panel_unten = Panel_anlegen(m_client, QStringLiteral("Panel_unten"));
    m_mit_Knopfschrift << Panel_unten;
    Textfarbe_setzen(Panel_unten, Rot);
    Panel_Wertung = Panel_anlegen(Panel_unten, QStringLiteral("Panel_Wertung"), QFrame::Sunken);
    Panel_Wertung->setToolTip(QStringLiteral("Anzeige der erreichten Punkte"));
    m_mit_Knopfschrift << Panel_Wertung;
    Textfarbe_setzen(Panel_Wertung, Gruen);
    But_Stopp = Anlegen<QPushButton>(Panel_unten, QStringLiteral("But_Stopp"));
    But_Stopp->setText(QStringLiteral("Stopp"));
    But_Stopp->setToolTip(QStringLiteral("das Spiel abbrechen"));
    m_mit_Knopfschrift << But_Stopp;
    Textfarbe_setzen(But_Stopp, Rot);

    // Each control is placed where it is designed when the window is fitted.
    for (const Entworfener_Platz& platz : Entwurf) {
        // The search goes down through the panels, so one table serves the controls at all levels.
        // Each name in it needs a control created above; the assertion, active in debug builds,
        // reports one that has none.
        auto* element = m_client->findChild<QWidget*>(QLatin1String(platz.name));
        Q_ASSERT(element);
        // Kept for the window's lifetime, so that a later refit starts from the designed numbers
        // and not from places already scaled and rounded.
        m_entwurf.append({element, QRect(platz.links, platz.oben, platz.breite, platz.hoehe)});
    }

    connect(But_Aufgaben_stellen, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { But_Aufgaben_stellenClick(); }));
    connect(But_Wahl_abgeschlossen, &QToolButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { But_Wahl_abgeschlossenClick(); }));
    connect(But_Stopp, &QPushButton::clicked, this, Als_Aktion(m_umgebung, this, [this] { Spiel_abbrechen(); }));
    connect(But_Datenbearbeitung, &QPushButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { m_aufrufe.Aufgaben_bearbeiten(); }));
}

void TForm1::Menue_anlegen()
{
    QMenuBar* leiste = menuBar();
    // Works for the menu bar and for a menu alike, since both are widgets that take actions.
    // Adding the action passes no ownership: the menus belong to the window, which is their
    // parent.
    auto untermenue = [](QWidget* eltern, QMenu* menue, const QString& name) {
        menue->setObjectName(name);
        eltern->addAction(menue->menuAction());
        return menue;
    };

    QMenu* datei = untermenue(leiste, new QMenu(QStringLiteral("&Datei"), this), QStringLiteral("Datei1"));
    // Held as a member, like the single-results entry and the bar's entry, because its state
    // changes later; the other entries stay as they are built here.
    DatensatzDateiffnen1 = Menueeintrag(datei, QStringLiteral("DatensatzDateiffnen1"), QStringLiteral("Datensatz-Datei ö&ffnen"));
    datei->addSeparator();
    QAction* namen = Menueeintrag(datei, QStringLiteral("Namenndern1"), QStringLiteral("&Namen ändern"));
    datei->addSeparator();
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));

    LetztesEinzelErgebnis1 = Menueeintrag(leiste, QStringLiteral("LetztesEinzelErgebnis1"),
                                     QStringLiteral("   &Einzel-Ergebnisse sehen/ drucken"));
    QAction* gesamt = Menueeintrag(leiste, QStringLiteral("Gesamtergebnissesehendrucken1"),
                              QStringLiteral("   &Gesamt-Ergebnisse sehen/ drucken"));

    QMenu* einstellungen =
        untermenue(leiste, new QMenu(QStringLiteral("Ein&stellungen"), this), QStringLiteral("Einstellungen1"));
    rotBalken = Menueeintrag(einstellungen, QStringLiteral("rotBalken"), QStringLiteral("roten Balken zur Punkteanzeige aus"));
    QMenu* farbe = untermenue(einstellungen, new QMenu(QStringLiteral("Hintergrundfarbe einstellen"), this),
                              QStringLiteral("Hintergrundfarbeeinstellen1"));
    QAction* standard = Menueeintrag(farbe, QStringLiteral("Voreinstellungdefault1"), QStringLiteral("Voreinstellung (default)"));
    QAction* waehlen = Menueeintrag(farbe, QStringLiteral("Hintergrundfarbewhlen1"), QStringLiteral("Hintergrundfarbe wählen"));

    QMenu* info = untermenue(leiste, new QMenu(QStringLiteral("   &Info"), this), QStringLiteral("Info1"));
    QAction* ueber = Menueeintrag(info, QStringLiteral("Info2"), QStringLiteral("&Info"));
    QAction* hilfe = Menueeintrag(leiste, QStringLiteral("Hilfe1"), QStringLiteral("Hilfe"));

    connect(DatensatzDateiffnen1, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { DatensatzDateiffnen1Click(); }));
    connect(namen, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { m_aufrufe.Namen_erfragen(); }));
    connect(LetztesEinzelErgebnis1, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { m_aufrufe.Einzelergebnis_zeigen(); }));
    connect(gesamt, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { m_aufrufe.Gesamtergebnisse_zeigen(); }));
    // Goes through close(), so the menu entry and the window's close box share the preparations in
    // closeEvent.
    connect(beenden, &QAction::triggered, this, &QWidget::close);
    connect(rotBalken, &QAction::triggered, this, [this] { rotBalkenClick(); });
    connect(standard, &QAction::triggered, this, [this] { Hintergrund_setzen(m_client, Standard_Hintergrund); });
    connect(waehlen, &QAction::triggered, this, [this] { Hintergrundfarbewhlen1Click(); });
    connect(ueber, &QAction::triggered, this, [this] { m_aufrufe.Info_zeigen(); });
    connect(hilfe, &QAction::triggered, this, [this] { Hilfe1Click(); });
}

void TForm1::Hintergrundbild_laden()
{
    // Without its picture the window still works: the error is shown and start-up goes on.
    Benutzeraktion(m_umgebung, this, [&] {
        QImage bild = Hintergrundbild_fuer(m_bildschirm.Breite);
        // No picture is not an error here: the label simply stays empty and the background colour
        // shows.
        if (bild.isNull())
            return;
        // Drawn at the screen's own resolution, pixel for pixel, not blurred
        // by the toolkit's scaling. The picture hands its pixels over rather
        // than have two megabytes copied.
        QPixmap pixmap = QPixmap::fromImage(std::move(bild));
        // On a screen with a ratio of 1.5, a picture 1500 pixels wide then takes 1000 units of
        // layout width and is drawn without scaling.
        pixmap.setDevicePixelRatio(Image1->devicePixelRatioF());
        Image1->setPixmap(pixmap);
    });
}

// Closing is always allowed, also while a game runs. A close that comes
// while the program's end is being prepared is the same close.
void TForm1::closeEvent(QCloseEvent* ereignis)
{
    if (m_schliesst) {
        // Only the nested close is dropped. The outer one is still waiting in Vor_dem_Ende and
        // goes on to close the window when that returns.
        ereignis->ignore();
        return;
    }
    m_schliesst = true;
    if (m_aufrufe.Vor_dem_Ende)
        m_aufrufe.Vor_dem_Ende();
    m_schliesst = false;
    QMainWindow::closeEvent(ereignis);
}

void TForm1::changeEvent(QEvent* ereignis)
{
    QMainWindow::changeEvent(ereignis);
    // The event also comes when the window loses activation, hence the question whether it is
    // active; the flag lets the first layout run only once.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && !m_aktiviert)
        Erste_Aktivierung();
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_client && ereignis->type() == QEvent::Resize) {
        // Checked before aligning, because a refit would undo the alignment. The widget already
        // has its new size when this event arrives, and the event is still passed on to it
        // afterwards.
        Rahmen_pruefen();
        Ausrichten();
        // Once laid out, the rows follow every later change of the window's size.
        if (m_aktiviert)
            Zeilen_anordnen();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

// Fits the outer parts to the client area: the bars keep their heights and take the full width,
// the columns keep their widths and take the height between the bars, and the picture gets the
// rest. A client area of 790 by 512 with bars of 41 and 54 and columns of 60 leaves 670 by 417 for
// it.
void TForm1::Ausrichten()
{
    const int b = m_client->width();
    const int h = m_client->height();
    const int oben = Panel_oben->height();
    const int unten = Panel_unten->height();
    Panel_oben->setGeometry(0, 0, b, oben);
    Panel_unten->setGeometry(0, h - unten, b, unten);
    Panel_links->setGeometry(0, oben, Panel_links->width(), h - oben - unten);
    Panel_rechts->setGeometry(b - Panel_rechts->width(), oben, Panel_rechts->width(), h - oben - unten);
    Image1->setGeometry(Panel_links->width(), oben, b - Panel_links->width() - Panel_rechts->width(),
                        h - oben - unten);
}

void TForm1::Erste_Aktivierung()
{
    // Set first: from here on each resize and each refit lays out the rows too.
    m_aktiviert = true;
    Rahmen_pruefen();
    Zeilen_anordnen();
    for (int k = 0; k < 4; ++k) {
        // In the column's own colour a bar cannot be seen; it shows only when a scored choice
        // colours it. The box takes its colour from the bar, so the bar has to be done first.
        Hintergrund_setzen(Label_Balken[k], Hintergrund(Panel_links));
        Hintergrund_setzen(Check_Kontrolle[k], Hintergrund(Label_Balken[k]));
    }
    Bedienung_anwenden();
}

// The one place where the game's state reaches the controls.
void TForm1::Bedienung_anwenden()
{
    // All controls are derived afresh from the current state, nothing from the last call, so
    // calling this once too often does no harm. The signals of the game and the display steps can
    // therefore each end with it, whichever comes last.
    const Bedienzustand z = Bedienzustand_fuer(
        {m_spiel.Phase(), m_spiel.Stand().Anzahl_gestellt, Anzahl(m_spiel.Satz()) > 0, m_loesung_gezeigt});
    // With its accelerator, so that a player without a mouse can start the
    // next game: the flat button takes no focus.
    But_Aufgaben_stellen->setText(z.start_text);
    But_Aufgaben_stellen->setEnabled(z.start);
    But_Aufgaben_stellen->setToolTip(z.start_hinweis);
    But_Wahl_abgeschlossen->setEnabled(z.wahl_abschliessen);
    But_Stopp->setEnabled(z.stopp);
    // Boxes that take no ticks keep the ticks they have.
    for (QCheckBox* box : Check_Wahl)
        box->setEnabled(z.auswahl_frei);
    // Hidden as well as left unticked while a choice is open, so that neither an old solution nor
    // its colours show beside the new task.
    for (QCheckBox* box : Check_Kontrolle)
        box->setVisible(z.loesung_sichtbar);
    Label_Kontrolle->setVisible(z.loesung_sichtbar);
    But_Datenbearbeitung->setEnabled(z.bearbeitung);
    DatensatzDateiffnen1->setEnabled(z.satz_oeffnen);
    LetztesEinzelErgebnis1->setEnabled(z.einzelergebnisse);
}

// Spreads the five rows evenly between the bars and lines up the boxes, bars and labels of the
// side columns with them. It relies on Ausrichten having set the columns and the picture.
void TForm1::Zeilen_anordnen()
{
    const int oben = Panel_oben->height();
    const int zeilenhoehe = Panel_Frage->height();
    // Five rows leave six equal gaps. With a client height of 515, bars of 41 and 54 and rows of
    // 24 the gap is 50: the rows start at 91, 165, 239, 313 and 387, and the last ends 50 above
    // the lower bar. The gap stays a fraction, so less is lost to rounding.
    const double g = (m_client->height() - Panel_unten->height() - oben - 5.0 * zeilenhoehe) / 6;

    Panel_Frage->move(Panel_Frage->x(), Runden(Panel_oben->y() + oben + g));
    int vorige = Panel_Frage->y();
    for (QLabel* panel : Panel_Antwort) {
        panel->move(panel->x(), Runden(vorige + zeilenhoehe + g));
        vorige = panel->y();
    }

    // The rows count from the top of the client area, the boxes and bars from the top of their
    // column, which begins below the upper bar. Its height is therefore taken off: a row at 165
    // under a bar of 41 has its coloured bar at 124.
    for (int k = 0; k < 4; ++k) {
        const QLabel* zeile = Panel_Antwort[k];
        for (QCheckBox* box : {Check_Kontrolle[k], Check_Wahl[k]})
            box->move(box->x(), Runden(zeile->y() + (zeile->height() - box->height()) / 2.0) - oben);
        Label_Balken[k]->setGeometry(0, zeile->y() - oben, Panel_links->width() - 1, zeile->height());
    }

    // Taken in window coordinates, although the labels sit in the side
    // columns: so they stand between the question and the first ending. Where
    // the rows stand close, as on a wide screen, a label ends above that row.
    const int label_oben = Runden(Panel_Frage->y() + (zeilenhoehe - Label_Wahl->height()) / 2.0);
    // If there is less room above the first ending's bar than the label is high, the lower limit
    // wins and the label starts at 0.
    for (QLabel* label : {Label_Wahl, Label_Kontrolle})
        label->move(label->x(), std::max(0, std::min(label_oben, Label_Balken[0]->y() - label->height())));

    // Only now do the rows get their width: they span exactly the picture between the columns, at
    // the heights set above.
    for (QLabel* panel : {Panel_Frage, Panel_Antwort[0], Panel_Antwort[1], Panel_Antwort[2], Panel_Antwort[3]})
        panel->setGeometry(Panel_links->width(), panel->y(), Image1->width(), panel->height());
}

int TForm1::Breite_zwischen_Spalten() const
{
    return m_client->width() - Panel_links->width() - Panel_rechts->width();
}

void TForm1::Balken_setzen(int breite)
{
    // A bar of no or negative length shows nothing.
    Panel_Wertungsanzeige->setGeometry(Panel_links->width(), Panel_Wertungsanzeige->y(), std::max(breite, 0),
                                       Panel_Wertungsanzeige->height());
}

// Lets other code start a game just as the button would, name question included. Outside the rest
// phase it does nothing, so it cannot draw a task in a running game.
void TForm1::Spiel_beginnen()
{
    if (m_spiel.Phase() == Spielphase::Ruhe)
        But_Aufgaben_stellenClick();
}

void TForm1::But_Aufgaben_stellenClick()
{
    // The name is asked once, before a game's first draw; while a game runs, the same button goes
    // straight to the next task.
    if (!m_spiel.Laeuft())
        m_aufrufe.Namen_erfragen();
    Aufgabe_ziehen();
}

void TForm1::But_Wahl_abgeschlossenClick()
{
    // Asked here as well as in the game: a refused scoring would otherwise still be followed by
    // showing the solution of an open or missing task.
    if (!Erlaubt(m_spiel.Phase(), Spielaktion::Wahl_auswerten))
        return;
    // Bewertung_zeigen runs within this call, through the game's signal, and colours the solution
    // boxes. Showing the solution must follow, because it takes the bars' colours from them.
    m_spiel.Wahl_auswerten(Angekreuzt());
    Loesung_anzeigen();
}

// Draws through the game and puts the task into the rows. When the game gives no number, the
// window stays exactly as it is, including a solution still on display.
void TForm1::Aufgabe_ziehen()
{
    const std::optional<int> gezogen = m_spiel.Aufgabe_ziehen();
    if (!gezogen)
        return;
    // Lowered after the draw has succeeded, so a refused draw does not hide the last solution.
    m_loesung_gezeigt = false;
    // The question row waits, disabled, for the first task it shows.
    Panel_Frage->setEnabled(true);
    const Aufgabe& aufgabe = m_spiel.Satz().Nr(*gezogen);
    Panel_Frage->setText(Text(aufgabe.Aussagenanfang));
    for (int k = 1; k <= 4; ++k)
        Panel_Antwort[k - 1]->setText(Text(Aussagenende(aufgabe, k)));
    // Wipes the traces of the task before: ticks in both columns and the coloured bars. The
    // solution boxes keep their old colours, but they are hidden until the next scoring colours
    // them anew.
    for (int k = 0; k < 4; ++k) {
        Check_Wahl[k]->setChecked(false);
        Check_Kontrolle[k]->setChecked(false);
        Hintergrund_setzen(Label_Balken[k], Hintergrund(Panel_links));
    }
    Bedienung_anwenden();
}

// Reads the ticks in the order the game expects, with ending 1 at index 0.
std::array<bool, 4> TForm1::Angekreuzt() const
{
    std::array<bool, 4> angekreuzt{};
    for (int k = 0; k < 4; ++k)
        angekreuzt[k] = Check_Wahl[k]->isChecked();
    return angekreuzt;
}

// Only sets colours and does not make the boxes visible. When a stop scores the open choice, the
// colours are set too but stay hidden, since no solution is shown then.
void TForm1::Bewertung_zeigen(const Bewertung& bewertung)
{
    for (int k = 0; k < 4; ++k)
        Hintergrund_setzen(Check_Kontrolle[k], bewertung.richtig[k] ? Teal : Rot);
}

void TForm1::Loesung_anzeigen()
{
    const Spielstand& stand = m_spiel.Stand();
    const Aufgabe& aufgabe = m_spiel.Satz().Nr(stand.Aktuelle_Aufgabe);
    for (int k = 0; k < 4; ++k) {
        // The bar repeats the verdict of its box, red or teal, while the tick shows the truth of
        // the ending, whatever the player chose. A ticked box on red thus means a true ending left
        // unticked.
        Hintergrund_setzen(Label_Balken[k], Hintergrund(Check_Kontrolle[k]));
        Check_Kontrolle[k]->setChecked(Ist_wahr(aufgabe, k + 1));
    }
    m_loesung_gezeigt = true;
    // Three right and one wrong decision on the first task give 2 of 4 points: half the space
    // between the columns, or 335 of 670.
    Balken_setzen(Balken_an ? Balkenbreite(Breite_zwischen_Spalten(), stand.Punkte, stand.Punkte_moeglich) : 0);
    Panel_Wertung->setText(Punktetext(stand.Punkte, stand.Punkte_moeglich));
    Bedienung_anwenden();
}

void TForm1::Spiel_abbrechen()
{
    if (m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, QStringLiteral("Wirklich abbrechen ?"),
                           Umgebung::Knoepfe::Ja_Nein)
        != Umgebung::Antwort::Ja)
        return;
    // No solution display follows a stop, also when the stop scores the
    // open choice.
    m_loesung_gezeigt = false;
    // The flag has to be down before this call: the phase signal arrives within it, and
    // Phase_zeigen clears the score at rest only when no solution is shown. The ticks are read
    // here, after the question, so they are those at the moment of the answer.
    m_spiel.Stoppen(Angekreuzt());
}

// The program may record a game's end and reset it before this window hears
// of the end or after: the window follows the phase the game is in now.
void TForm1::Phase_zeigen()
{
    // Back at rest after a stop: the next game starts from an empty score.
    // After a game's last task its solution and final score stay on screen.
    if (m_spiel.Phase() == Spielphase::Ruhe && !m_loesung_gezeigt) {
        Panel_Wertung->clear();
        Balken_setzen(0);
        for (int k = 0; k < 4; ++k) {
            Check_Kontrolle[k]->setChecked(false);
            Hintergrund_setzen(Label_Balken[k], Hintergrund(Panel_links));
        }
    }
    // Needed for each change of phase, not just the return to rest, as every phase permits
    // different actions.
    Bedienung_anwenden();
}

void TForm1::DatensatzDateiffnen1Click()
{
    const QString datei = m_umgebung.Datei_oeffnen(this, m_aufgaben_oeffnen);
    if (datei.isEmpty())
        return;
    // Nothing is refreshed here: the caption and the start button follow the document's own
    // signal.
    m_dokument.Laden(datei);
}

void TForm1::rotBalkenClick()
{
    Balken_an = !Balken_an;
    // The entry names what the next click does, not the present state.
    rotBalken->setText(Balken_an ? QStringLiteral("roten Balken zur Punkteanzeige aus")
                                 : QStringLiteral("roten Balken zur Punkteanzeige ein"));
    const Spielstand& stand = m_spiel.Stand();
    // Switched on again, the bar is computed from the points as they stand now, so tasks scored
    // while it was hidden are included. Before any task has been asked its width is 0.
    Balken_setzen(Balken_an ? Balkenbreite(Breite_zwischen_Spalten(), stand.Punkte, stand.Punkte_moeglich) : 0);
}

void TForm1::Hintergrundfarbewhlen1Click()
{
    // The dialog opens with the colour last picked in it, not the window's.
    if (const auto farbe = m_umgebung.Farbe_waehlen(this, m_letzte_Farbwahl)) {
        // Both change only when a colour was chosen; a cancelled dialog gives none. Going back to
        // the default background leaves the remembered colour alone.
        m_letzte_Farbwahl = *farbe;
        Hintergrund_setzen(m_client, *farbe);
    }
}

void TForm1::Hilfe1Click()
{
    m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                       QStringLiteral("Diesem Programm liegt die Datei\n'Tessaro_Einfuehrung ... .doc' bei.\nSie "
                                      "enthält eine ausführliche Anweisung\nzur ersten Bedienung von 'Tessaro'."),
                       Umgebung::Knoepfe::Ok);
}
