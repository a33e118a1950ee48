/*
 * Shows the evaluation of result files one topic at a time, as two tables, a summary line and
 * charts, all taken from m_klasse. Opening files or a folder ends in Auswerten, which replaces
 * m_klasse and refills the topic box; Thema_zeigen then rebuilds the tables and charts for the
 * topic chosen there, while choosing a task row only redraws the charts. Saving, printing and the
 * practice set start from the topic shown. The charts keep a pointer into m_klasse, so replacing
 * it must be followed by Thema_zeigen before anything is painted.
 */
#include "results/tform_auswertung.h"

#include "data/zeichensatz.h"
#include "printing/druckseite.h"
#include "results/auswertung_druck.h"
#include "results/ergebnisfenster.h"
#include "ui/benutzeraktion.h"
#include "ui/fensterbau.h"
#include "ui/kleiner_dialog.h"
#include "ui/maler_flaeche.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"
#include "ui/tabelle_speichern.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

// The charts on the screen, drawn by the printout's own drawing at the
// widget's width; its height follows the width. Narrower than 8 inches of 72
// points at 9 pixels for the page's 8-point text, the text would be too
// small to read: the charts keep that width and scroll instead.
class Diagrammbild : public QWidget {
public:
    // Worked out from the left in whole numbers: 576 * 9 = 5184, and 5184 / 8 = 648 pixels.
    static constexpr int Mindestbreite = 8 * 72 * 9 / 8;

    explicit Diagrammbild(QWidget* eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("Diagramm"));
        setAccessibleName(QStringLiteral("Diagramme"));
        setMinimumWidth(Mindestbreite);
        // The background is filled with white before paintEvent runs, whatever the desktop's
        // colours are; without a topic that white is all there is to see.
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

    void Zeigen(const Themenauswertung* thema, int gewaehlt)
    {
        // Only the pointer is kept, so the topic must stay alive until the next call; null empties
        // the picture. The height is adjusted after this, because it depends on the topic.
        m_thema = thema;
        m_gewaehlt = gewaehlt;
        Hoehe_anpassen();
        update();
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        // A new width needs a new height. This settles by itself: the height depends on the width
        // alone, so a resize that changes only the height sets nothing further.
        Hoehe_anpassen();
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!m_thema)
            return;
        Bildschirm_Flaeche flaeche(*this, height());
        Diagramme_zeichnen(flaeche, *m_thema, m_gewaehlt);
    }

private:
    void Hoehe_anpassen()
    {
        // Scales the height from page units to pixels, with Seiteneinheiten across the widget's
        // width. The cast cuts the fraction off and the 1 makes up for it, so the lower edge is
        // not clipped: charts half as high as Seiteneinheiten need 401 pixels at a width of 800.
        const int hoehe = m_thema ? int(Diagrammhoehe(*m_thema) * width() / Seiteneinheiten) + 1 : 0;
        if (minimumHeight() != hoehe)
            setMinimumHeight(hoehe);
    }

    const Themenauswertung* m_thema = nullptr;
    int m_gewaehlt = 0;
};

namespace {

// Both tables are read-only and select one whole row at a time, so a row number is enough to say
// what is chosen.
QTableWidget* Tabelle_anlegen(QWidget* eltern, const QString& name, const QString& zugang, const QStringList& titel)
{
    auto* tabelle = Anlegen<QTableWidget>(eltern, name);
    tabelle->setAccessibleName(zugang);
    tabelle->setColumnCount(int(titel.size()));
    tabelle->setHorizontalHeaderLabels(titel);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    return tabelle;
}

void Zeilen_fuellen(QTableWidget* tabelle, const std::vector<QStringList>& zeilen)
{
    // The row count comes first, because setItem needs the row to exist. Surplus rows of the
    // previous topic go with their items, and the table owns the new items and deletes those they
    // replace.
    tabelle->setRowCount(int(zeilen.size()));
    for (int z = 0; z < int(zeilen.size()); ++z)
        for (int s = 0; s < int(zeilen[z].size()); ++s)
            tabelle->setItem(z, s, new QTableWidgetItem(zeilen[z][s]));
    tabelle->resizeColumnsToContents();
}

// A missing value becomes a dash, so that it cannot be read as a result of 0 %.
QString Prozent_oder_Strich(const std::optional<int>& promille)
{
    return promille ? Promille_als_Prozent(*promille) + QStringLiteral(" %") : QStringLiteral("–");
}

} // namespace

TForm_Auswertung::TForm_Auswertung(QWidget* eltern, Umgebung& umgebung)
    : QDialog(eltern), m_umgebung(umgebung), Tabelle_speichern_Dialog(Tabellendialog())
{
    setObjectName(QStringLiteral("Form_Auswertung"));
    Titel_setzen(this, QStringLiteral("   Auswertung der Ergebnis-Dateien"));
    // The menu is built before the window is scaled, because its height goes into the scaling.
    auto* leiste = Anlegen<QMenuBar>(this, QStringLiteral("MainMenu1"));
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    QAction* oeffnen = Menueeintrag(datei, QStringLiteral("ErgebnisDateienoeffnen1"),
                                    QStringLiteral("Ergebnis-Dateien ö&ffnen …"));
    QAction* ordner = Menueeintrag(datei, QStringLiteral("Ordneroeffnen1"),
                                   QStringLiteral("alle Ergebnis-Dateien eines &Ordners öffnen …"));
    datei->addSeparator();
    QAction* als_Tabelle =
        Menueeintrag(datei, QStringLiteral("AlsTabellespeichern1"), QStringLiteral("Als &Tabelle speichern …"));
    QAction* uebung = Menueeintrag(datei, QStringLiteral("Uebungssatz1"),
                                   QStringLiteral("Übungssatz aus den &häufigsten Fehlern …"));
    datei->addSeparator();
    QAction* drucken = Menueeintrag(datei, QStringLiteral("drucken1"), QStringLiteral("&drucken"));
    QAction* ansicht = Seitenansicht_Eintrag(datei);
    datei->addSeparator();
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));

    // Scaled as the results windows are, and shown maximised.
    const Fensterskalierung skalierung = Zeilenfenster_skalieren(
        m_umgebung, this,
        Menuehoehe(leiste, Fensterschrift(Schriftgroesse_Ergebnisse(
                               Nach_Bildschirmbreite(m_umgebung.Bildschirm()).Schriftbreite))));
    Normalgroesse_setzen(this, QSize(Skaliert(798, skalierung.s), Skaliert(566, skalierung.s)), m_umgebung);
    // The menu was measured with a font taken from the screen's width; from here on the font width
    // that the scaling returned counts, for the window and its menu alike.
    const QFont schrift = Fensterschrift(Schriftgroesse_Ergebnisse(skalierung.Schriftbreite));
    setFont(schrift);
    Menueschrift_setzen(leiste, schrift);
    setWindowState(Qt::WindowMaximized);

    auto* thema_text = Anlegen<QLabel>(this, QStringLiteral("Label_Thema"));
    thema_text->setText(QStringLiteral("&Thema:"));
    ComboBox_Thema = Anlegen<QComboBox>(this, QStringLiteral("ComboBox_Thema"));
    ComboBox_Thema->setAccessibleName(QStringLiteral("Thema"));
    // The box is sized for 20 characters and not for its longest entry, so a long topic name
    // cannot widen the window.
    ComboBox_Thema->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox_Thema->setMinimumContentsLength(20);
    // The buddy makes the label's underlined letter move the focus to the box.
    thema_text->setBuddy(ComboBox_Thema);
    Label_Klasse = Anlegen<QLabel>(this, QStringLiteral("Label_Klasse"));
    // This hint stands until the first evaluation; after that Thema_zeigen writes the summary
    // here.
    Label_Klasse->setText(QStringLiteral("Öffne über „Datei“ Ergebnis-Dateien oder einen Ordner mit Ergebnis-Dateien."));
    Label_Klasse->setWordWrap(true);

    // The titles must keep the order in which Thema_zeigen builds its rows: eight cells for a task
    // here, seven for a game below.
    Tabelle_Aufgaben = Tabelle_anlegen(this, QStringLiteral("Tabelle_Aufgaben"), QStringLiteral("Aufgaben"),
                                       {QStringLiteral("Rang"), QStringLiteral("gestellt"), QStringLiteral("richtig"),
                                        QStringLiteral("Ende 1"), QStringLiteral("Ende 2"), QStringLiteral("Ende 3"),
                                        QStringLiteral("Ende 4"), QStringLiteral("Aussagenanfang")});
    Tabelle_Spiele = Tabelle_anlegen(this, QStringLiteral("Tabelle_Spiele"), QStringLiteral("Spiele"),
                                     {QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                                      QStringLiteral("Punkte"), QStringLiteral("mögliche Punkte"),
                                      QStringLiteral("Prozent"), QStringLiteral("Datei")});
    Diagramm = new Diagrammbild(this);
    auto* rollen = Anlegen<QScrollArea>(this, QStringLiteral("ScrollBox_Diagramm"));
    rollen->setWidget(Diagramm);
    // The scroll area gives the charts its own width as long as that is at least Mindestbreite,
    // and scrolls sideways below it. Each change of width reaches resizeEvent, which then sets the
    // height.
    rollen->setWidgetResizable(true);

    auto* links = Anlegen<QSplitter>(this, QStringLiteral("Splitter_Tabellen"));
    links->setOrientation(Qt::Vertical);
    links->addWidget(Tabelle_Aufgaben);
    links->addWidget(Tabelle_Spiele);
    auto* teilung = Anlegen<QSplitter>(this, QStringLiteral("Splitter_Auswertung"));
    teilung->addWidget(links);
    teilung->addWidget(rollen);
    // The charts take the larger share, the tables scroll; the user may move
    // the border.
    teilung->setSizes({2000, 3000});

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(thema_text);
    kopf->addWidget(ComboBox_Thema);
    kopf->addWidget(Label_Klasse, 1);
    auto* anordnung = new QVBoxLayout(this);
    // A dialog has no place of its own for a menu bar; handed to the layout, the bar gets its
    // height reserved above the contents.
    anordnung->setMenuBar(leiste);
    anordnung->addLayout(kopf);
    anordnung->addWidget(teilung, 1);

    // The threshold of the practice set, asked each time it is made.
    Form_Schwelle = new QDialog(this);
    Form_Schwelle->setObjectName(QStringLiteral("Form_Uebungsschwelle"));
    const int s = Kleinen_Dialog_einrichten(Form_Schwelle, m_umgebung, QStringLiteral("   Übungssatz"), QSize(330, 130),
                                            false);
    auto* schwelle_text = Anlegen<QLabel>(Form_Schwelle, QStringLiteral("Label_Schwelle"));
    schwelle_text->setText(QStringLiteral("Aufgaben mit weniger richtigen Entscheidungen als:"));
    Platzieren(schwelle_text, s, 16, 14, 298, 16);
    SpinEdit_Schwelle = Anlegen<QSpinBox>(Form_Schwelle, QStringLiteral("SpinEdit_Schwelle"));
    // The label asks for fewer than the value, and no task can have fewer than 0 % right, so the
    // range begins at 1.
    SpinEdit_Schwelle->setRange(1, 100);
    SpinEdit_Schwelle->setSuffix(QStringLiteral(" %"));
    // This is only the starting value. The dialog lives as long as the window and nothing here
    // sets the box back, so the next time it shows what was last entered.
    SpinEdit_Schwelle->setValue(Uebungsschwelle_Prozent);
    Platzieren(SpinEdit_Schwelle, s, 16, 38, 100, 24);
    schwelle_text->setBuddy(SpinEdit_Schwelle);
    QPushButton* ok = Bildknopf(Form_Schwelle, QStringLiteral("BitBtn_Ok"), Knopfart::Ok, s, 60, 82);
    QPushButton* abbrechen =
        Bildknopf(Form_Schwelle, QStringLiteral("BitBtn_Abbrechen"), Knopfart::Abbrechen, s, 180, 82);
    connect(ok, &QPushButton::clicked, Form_Schwelle, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, Form_Schwelle, &QDialog::reject);

    connect(oeffnen, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { Dateien_oeffnen(); }));
    connect(ordner, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { Ordner_oeffnen(); }));
    // Without a topic this does nothing and says nothing, unlike the practice set, which asks for
    // files first.
    connect(als_Tabelle, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] {
                if (const Themenauswertung* thema = Gezeigtes_Thema())
                    Tabelle_speichern(m_umgebung, this, Tabelle_speichern_Dialog, Auswertung_als_Tabelle(*thema));
            }));
    connect(uebung, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] { Uebungssatz_erstellen(); }));
    Druckeintraege_verbinden(this, m_umgebung, drucken, ansicht, PrintDialog1, [this]() -> Ausdruck {
        // A copy: the pages may be drawn again after the window shows another topic.
        const Themenauswertung* gezeigt = Gezeigtes_Thema();
        // The chosen row is copied along with the topic, and without a topic an empty evaluation
        // is drawn. The window itself is only pointed to, for the clock, so it must outlive the
        // returned drawing function.
        return [this, thema = gezeigt ? *gezeigt : Themenauswertung{}, gewaehlt = m_gewaehlt](Zeichenflaeche& f) {
            Auswertung_drucken(f, thema, gewaehlt, [this] { return m_umgebung.Jetzt(); });
        };
    });
    // Leaving this way closes the window as rejected. It is accepted only in
    // Uebungssatz_erstellen, once a practice set is ready.
    connect(beenden, &QAction::triggered, this, &QDialog::reject);
    connect(ComboBox_Thema, &QComboBox::currentIndexChanged, this, [this] { Thema_zeigen(); });
    // The signal's first argument is the new row. It also comes when the keyboard moves the
    // current cell, so the charts follow the arrow keys as well as the mouse.
    connect(Tabelle_Aufgaben, &QTableWidget::currentCellChanged, this,
            [this](int zeile) { Aufgabe_waehlen(zeile); });
}

std::optional<Aufgabensatz> TForm_Auswertung::Uebungssatz_nehmen()
{
    // Hands the set over once: the exchange leaves the member empty, so a second call returns
    // nothing. A plain move would leave an optional that still counts as filled.
    return std::exchange(m_uebungssatz, std::nullopt);
}

void TForm_Auswertung::Dateien_oeffnen()
{
    // An empty list leaves the evaluation shown as it was.
    const QStringList dateien = m_umgebung.Dateien_oeffnen(this, Ergebnisse_oeffnen);
    if (!dateien.isEmpty())
        Auswerten(dateien);
}

void TForm_Auswertung::Ordner_oeffnen()
{
    const QString ordner = m_umgebung.Ordner_waehlen(this, Ordner_oeffnen_Dialog);
    if (ordner.isEmpty())
        return;
    // A folder without result files is reported, while an empty folder name above ends quietly; in
    // both cases the previous evaluation stays.
    const QStringList dateien = Ergebnisdateien_im_Ordner(ordner);
    if (dateien.isEmpty()) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                           QStringLiteral("Im Ordner %1 und seinen Unterordnern liegt keine Ergebnis-Datei.")
                               .arg(Sichtbar(ordner)),
                           Umgebung::Knoepfe::Ok);
        return;
    }
    Auswerten(dateien);
}

void TForm_Auswertung::Auswerten(const QStringList& dateien)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // This frees the topics that the charts still point to. No event may be processed between here
    // and Thema_zeigen, or paintEvent would read freed memory.
    m_klasse = Klasse_auswerten(dateien);
    QApplication::restoreOverrideCursor();
    {
        // Clearing the box sets its index to -1 and the first added item sets it to 0, and either
        // would call Thema_zeigen while the box is half filled. With the signals blocked it is
        // called once, by hand, below. The items keep the order of m_klasse.Themen, which
        // Gezeigtes_Thema relies on.
        const QSignalBlocker stumm(ComboBox_Thema);
        ComboBox_Thema->clear();
        for (const Themenauswertung& thema : m_klasse.Themen)
            ComboBox_Thema->addItem(Themen_Text(thema));
    }
    Thema_zeigen();
    // Reported last, when the charts already point to the new topics and can be painted behind the
    // message.
    if (!m_klasse.Uebersprungen.empty())
        m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, Uebersprungen_Text(m_klasse.Uebersprungen),
                           Umgebung::Knoepfe::Ok);
}

const Themenauswertung* TForm_Auswertung::Gezeigtes_Thema() const
{
    // The index is -1 while the box is empty, which gives null. The pointer returned is good only
    // until the next Auswerten.
    const int index = ComboBox_Thema->currentIndex();
    return index >= 0 && index < int(m_klasse.Themen.size()) ? &m_klasse.Themen[index] : nullptr;
}

void TForm_Auswertung::Thema_zeigen()
{
    const Themenauswertung* thema = Gezeigtes_Thema();
    m_gewaehlt = 0;
    // Without a topic both lists stay empty, which clears the tables further down.
    std::vector<QStringList> aufgaben, spiele;
    if (thema) {
        for (const Aufgabenauswertung& a : thema->Aufgaben) {
            // The rank is the place in thema->Aufgaben: the list is still empty at the first task,
            // which gives "1.".
            QStringList zeile{QString::number(aufgaben.size() + 1) + u'.', QString::number(a.Gestellt),
                              Promille_als_Prozent(a.Anteil_Promille()) + QStringLiteral(" %")};
            // k from 0 to 3 fills the columns "Ende 1" to "Ende 4".
            for (int k = 0; k < 4; ++k)
                zeile << Promille_als_Prozent(a.Ende_Promille(k)) + QStringLiteral(" %");
            aufgaben.push_back(zeile << a.Aussagenanfang);
        }
        for (const Spielzeile& s : thema->Spiele)
            spiele.push_back({s.Name, s.Datum, s.Uhrzeit, QString::number(s.Punkte), QString::number(s.Punkte_moeglich),
                              Prozent_oder_Strich(Spiel_Promille(s)), s.Datei});
        // The last two texts go in with one call, so the percent sign in the first is not searched
        // for a further placeholder.
        Label_Klasse->setText(QStringLiteral("%1 Spiele, %2 Aufgaben; Mittelwert %3, Median %4")
                                  .arg(thema->Spiele.size())
                                  .arg(thema->Aufgaben.size())
                                  .arg(Prozent_oder_Strich(Mittelwert_Promille(thema->Spiele)),
                                       Prozent_oder_Strich(Median_Promille(thema->Spiele))));
    } else {
        Label_Klasse->setText(QStringLiteral("Keine Ergebnis-Datei ausgewertet."));
    }
    {
        // Filling the table and setting its current cell would otherwise call Aufgabe_waehlen in
        // between. The first row is marked to match m_gewaehlt, which is 0 here, and the charts
        // get both values once at the end.
        const QSignalBlocker stumm(Tabelle_Aufgaben);
        Zeilen_fuellen(Tabelle_Aufgaben, aufgaben);
        if (!aufgaben.empty())
            Tabelle_Aufgaben->setCurrentCell(0, 0);
    }
    Zeilen_fuellen(Tabelle_Spiele, spiele);
    Diagramm->Zeigen(thema, m_gewaehlt);
}

void TForm_Auswertung::Aufgabe_waehlen(int zeile)
{
    // Qt gives -1 when the table has no current cell; the last choice then stays.
    if (zeile < 0)
        return;
    // The rows stand in the order of thema->Aufgaben, so the row number also names the task for
    // the charts and the printout. Letting the user sort the table would break this.
    m_gewaehlt = zeile;
    Diagramm->Zeigen(Gezeigtes_Thema(), m_gewaehlt);
}

void TForm_Auswertung::Uebungssatz_erstellen()
{
    const Themenauswertung* thema = Gezeigtes_Thema();
    if (!thema) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                           QStringLiteral("Öffne zuerst Ergebnis-Dateien."), Umgebung::Knoepfe::Ok);
        return;
    }
    int schwelle = 0;
    if (!Schwelle_erfragen(schwelle))
        return;
    // An empty result overwrites any earlier set, so nothing stale can be fetched. The window then
    // stays open, and the user can try a higher threshold.
    m_uebungssatz = Uebungssatz(*thema, schwelle);
    if (!m_uebungssatz) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                           QStringLiteral("Keine Aufgabe hat weniger als %1 % richtige Entscheidungen.").arg(schwelle),
                           Umgebung::Knoepfe::Ok);
        return;
    }
    // The editor takes the set over once this window has closed.
    accept();
}

bool TForm_Auswertung::Schwelle_erfragen(int& schwelle)
{
    // The caller's variable is written only when the dialog was accepted, so it must not be used
    // after false.
    if (m_umgebung.Modal_zeigen(*Form_Schwelle) != QDialog::Accepted)
        return false;
    schwelle = SpinEdit_Schwelle->value();
    return true;
}
