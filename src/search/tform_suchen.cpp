/*
 * Takes the two texts typed, has Suchlauf_bestimmen work out the walk over the task set, and then
 * replays that walk in the editor through the callbacks in m_editor. The task number the editor
 * shows is the only record of where the search stands, so a continued search goes on from whatever
 * task is shown by then. The window is fitted to its place on opening with a frame assumed for it,
 * and again if the measured frame turns out different.
 */
#include "search/tform_suchen.h"

#include "data/aufgabensatz_dokument.h"
#include "search/suche.h"
#include "ui/kleiner_dialog.h"
#include "ui/benutzeraktion.h"
#include "ui/fensterbau.h"
#include "ui/knopfbilder.h"
#include "ui/rahmenmessung.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TForm_suchen::TForm_suchen(QWidget* eltern, Umgebung& umgebung, const Aufgabensatz_Dokument& dokument,
                           const Fensterskalierung& skalierung, Editoranzeige editor)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_umgebung(umgebung),
      m_dokument(dokument),
      m_editor(std::move(editor))
{
    setObjectName(QStringLiteral("Form_suchen"));
    // The size given here holds only until showEvent fits the window to the place the editor
    // names. s is the scale for placing the controls, so it is needed before they are created.
    const int s = Kleinen_Dialog_einrichten(this, skalierung, QStringLiteral("   Datensatz suchen"), QSize(647, 125),
                                            false);
    Hintergrund_setzen(this, QGuiApplication::palette().color(QPalette::Button));
    Steuerelemente_anlegen(s);
    Einruecken({this}, {}, skalierung.Einzug);
    new Rahmenwache(this, [this] { Rahmen_pruefen(); });
}

void TForm_suchen::Steuerelemente_anlegen(int s)
{
    // Created in their tab order.
    auto feld = [&](const QString& label_name, const QString& text, int oben, int breite, const QString& name) {
        // The field begins 16 below the top of its label: the first label at 8 has its field from
        // 24 to 48, which leaves 8 before the second label at 56.
        auto* label = Anlegen<QLabel>(this, label_name);
        label->setText(text);
        Platzieren(label, s, 43, oben, breite, 16);
        auto* f = Anlegen<QLineEdit>(this, name);
        label->setBuddy(f); // the field's name for a screen reader
        Platzieren(f, s, 43, oben + 16, 412, 24);
        return f;
    };
    Edit_such_Aussagenanfang = feld(QStringLiteral("Label_Aussagenanfang"),
                                    QStringLiteral("Nach dieser Zeichenkette in den Aussagenanfängen suchen:"), 8, 392,
                                    QStringLiteral("Edit_such_Aussagenanfang"));
    Edit_such_Aussagenende = feld(QStringLiteral("LabelAussagenende"),
                                  QStringLiteral("Nach dieser Zeichenkette in den Aussagenenden suchen:"), 56, 372,
                                  QStringLiteral("Edit_such_Aussagenende"));

    auto knopf = [&](const QString& name, const QString& text, int oben) {
        auto* k = Anlegen<QPushButton>(this, name);
        k->setText(text);
        Platzieren(k, s, 475, oben, 136, 25);
        return k;
    };
    But_suchen = knopf(QStringLiteral("But_suchen"), QStringLiteral("&suchen"), 14);
    But_weiter_suchen = knopf(QStringLiteral("But_weiter_suchen"), QStringLiteral("&weiter suchen"), 46);
    QPushButton* BitBtn_zurueck = knopf(QStringLiteral("BitBtn_zurueck"), QStringLiteral("&Abbruch"), 78);
    Knopfbild_setzen(BitBtn_zurueck, Kreuz(), s);

    connect(But_suchen, &QPushButton::clicked, this, Als_Aktion(m_umgebung, this, [this] { Aufgabe_suchen(true); }));
    connect(But_weiter_suchen, &QPushButton::clicked, this,
            Als_Aktion(m_umgebung, this, [this] { Aufgabe_suchen(false); }));
    connect(BitBtn_zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

// Each opening begins with a new search.
void TForm_suchen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // A spontaneous event comes from the window system, for instance when the window is restored.
    // The search then goes on, and its button keeps its state.
    if (ereignis->spontaneous())
        return;
    // Only a find before the last task enables this button, so the first search after opening has
    // to be a new one.
    But_weiter_suchen->setEnabled(false);
    // The editor has its place on the screen only once it is shown, maximised.
    Einpassen(Rahmen_fuer(m_umgebung, this, false));
}

void TForm_suchen::Einpassen(const QMargins& rahmen)
{
    // Kept for Rahmen_pruefen, which fits again only when the measured margins differ from these;
    // a repeated equal measurement therefore changes nothing.
    m_rahmen = rahmen;
    const QRect platz = m_editor.Platz();
    // The place includes the frame but setFixedSize does not, so the margins come off: 800 x 160
    // with margins of 8 left, right and below and 31 above leaves 784 x 121. move() counts from
    // the frame's corner and needs no correction.
    setFixedSize(platz.size().shrunkBy(rahmen));
    move(platz.topLeft());
}

void TForm_suchen::Rahmen_pruefen()
{
    if (const std::optional<QMargins> rahmen = Rahmen_gemessen(*this); rahmen && *rahmen != m_rahmen)
        Einpassen(*rahmen);
}

void TForm_suchen::Aufgabe_suchen(bool neu)
{
    // The texts are taken as typed, without trimming, so a single blank is a valid text to search
    // for.
    const Suchtexte texte{Edit_such_Aussagenanfang->text(), Edit_such_Aussagenende->text()};
    if (texte.Aussagenanfang.isEmpty() && texte.Aussagenende.isEmpty()) {
        Information(QStringLiteral("Es wurde keine zu suchende\nZeichenkette eingegeben !"));
        return;
    }
    const Suchlauf lauf = Suchlauf_bestimmen(m_dokument.Satz(), texte, neu ? Suchbeginn::Neu : Suchbeginn::Weiter,
                                             m_editor.Gezeigte_Nummer());
    // The whole walk is already decided here. Without a find it still runs to the last task, which
    // then stays in the editor behind the message.
    for (int t = lauf.von; t <= lauf.bis; ++t)
        m_editor.Aufgabe_anzeigen(t);
    if (!lauf.gefunden)
        Information(QStringLiteral("Es wurde kein entsprechender\nweiterer Datensatz gefunden !"));
    switch (lauf.weiter_suchen) {
    case Suchlauf::Weiter::Freigeben:
        But_weiter_suchen->setEnabled(true);
        break;
    case Suchlauf::Weiter::Sperren:
        But_weiter_suchen->setEnabled(false);
        break;
    // A new search right after opening that finds the last task leaves the button disabled.
    // Reached by continuing, it stays enabled, and the next click begins at task 1.
    case Suchlauf::Weiter::Lassen:
        break;
    }
}

void TForm_suchen::Information(const QString& text)
{
    m_umgebung.Meldung(this, Umgebung::Symbol::Information, text, Umgebung::Knoepfe::Ok);
}
