/*
 * Builds the maximized window for the print choices, keeps them in its controls and hands a
 * drawing function to the print or preview call once the window has closed. The range fields are
 * checked while they are used, the first when it is left, the second at each change, and the
 * outcomes are kept in two flags. Closing passes through done, which tests flags and numbers
 * against the set loaded at that moment. Only then are the controls read into a
 * Druckeinstellungen, which travels with the drawing function.
 */
#include "printing/tform_dat_dr_einstellung.h"

#include "data/aufgabensatz_dokument.h"
#include "ui/benutzeraktion.h"
#include "ui/farben.h"
#include "ui/fensterbau.h"
#include "ui/knopfbilder.h"
#include "ui/radiogruppe.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// A field's task number; a text too long for one counts as too large.
qint64 Nummer(const QLineEdit* feld)
{
    // Nine digits convert without overflow. From ten characters on the result is the largest
    // qint64, which fails each test against an upper bound; leading zeros count as characters too.
    // An empty field gives 0, which is below the first task number.
    return feld->text().size() > 9 ? std::numeric_limits<qint64>::max() : feld->text().toLongLong();
}

} // namespace

TForm_Dat_Dr_Einstellung::TForm_Dat_Dr_Einstellung(QWidget* eltern, Umgebung& umgebung,
                                                   const Aufgabensatz_Dokument& dokument,
                                                   std::function<QString()> spielername,
                                                   Umgebung::Druckdialog& druckdialog)
    : QDialog(eltern, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_umgebung(umgebung),
      m_dokument(dokument),
      m_spielername(std::move(spielername)),
      m_druckdialog(druckdialog)
{
    setObjectName(QStringLiteral("Form_Dat_Dr_Einstellung"));
    // The controls reach down to 544; below them a margin as at their sides.
    const Fensterskalierung skalierung = Skalierung_waehlen(m_umgebung, this, QSize(800, 560), true);
    const int s = skalierung.s;
    Titel_setzen(this, QStringLiteral("   Einstellungen zum Drucken von Datensätzen"));
    Normalgroesse_setzen(this, QSize(Skaliert(800, s), Skaliert(600, s)), m_umgebung);
    setWindowState(Qt::WindowMaximized);
    // White captions on green; the choices' marks keep their dark colour.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Gruen);
    farben.setColor(QPalette::Active, QPalette::WindowText, Weiss);
    farben.setColor(QPalette::Inactive, QPalette::WindowText, Weiss);
    setPalette(farben);
    setAutoFillBackground(true);
    // The window's font, which the three fields and the OK button show; the
    // captions and choices have fonts of their own.
    setFont(Fensterschrift(Schriftgroesse(skalierung.Schriftbreite)));

    Steuerelemente_anlegen(s);
    Einruecken({this}, {}, skalierung.Einzug);
}

void TForm_Dat_Dr_Einstellung::Steuerelemente_anlegen(int s)
{
    const QFont system_fett = Schrift(Skaliert(13, s), true);
    QStyle* marken = Skalierter_Stil(this, s);
    // This helper and the two after it create one control each and place it by design coordinates,
    // with the factor s handed on to Platzieren. Groups and captions get the bold font here; the
    // fields get none and so take the window's font.
    auto gruppe = [&](const QString& name, const QString& titel, const QStringList& eintraege, int gewaehlt, int links,
                      int oben, int breite, int hoehe) {
        auto* g = new Radiogruppe(this, name, titel, eintraege, gewaehlt);
        g->setFont(system_fett);
        // Qt does not pass a widget's own style on to its children, so each radio button is given
        // the scaled one by itself.
        for (QRadioButton* knopf : g->findChildren<QRadioButton*>())
            knopf->setStyle(marken);
        Platzieren(g, s, links, oben, breite, hoehe);
        return g;
    };
    auto feld = [&](const QString& name, int links, int oben, int breite, int hoehe) {
        auto* f = Anlegen<QLineEdit>(this, name);
        Textfarbe_setzen(f, Schwarz);
        Platzieren(f, s, links, oben, breite, hoehe);
        return f;
    };
    auto beschriftung = [&](const QString& name, const QString& text, int links, int oben, int breite, int hoehe) {
        auto* l = Anlegen<QLabel>(this, name);
        l->setText(text);
        l->setFont(system_fett);
        Platzieren(l, s, links, oben, breite, hoehe);
        l->adjustSize(); // the width of its text, which the designed width may not hold
        return l;
    };

    // Created in their tab order.
    RadioGroup_Alle_oder = gruppe(QStringLiteral("RadioGroup_Alle_oder"),
                                  QStringLiteral("Welche Aufgaben dieses Datensatzes sollen gedruckt werden ?"),
                                  {QStringLiteral("alle Aufgaben dieses Datensatzes drucken"),
                                   QStringLiteral("ausgewählte Aufgaben dieses Datensatzes drucken")},
                                  0, 16, 24, 761, 60);
    Label_von = beschriftung(QStringLiteral("Label_von"), QStringLiteral("Drucken von Aufgabe "), 56, 114, 141, 16);
    Edit_von = feld(QStringLiteral("Edit_von"), 208, 112, 41, 24);
    Label_bis = beschriftung(QStringLiteral("Label_bis"), QStringLiteral("bis Aufgabe"), 272, 114, 76, 16);
    Edit_bis = feld(QStringLiteral("Edit_bis"), 360, 112, 41, 24);
    Label1 = Anlegen<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Dieser Datensatz hat "));
    Label1->setFont(Schrift(Skaliert(13, s), true));
    Textfarbe_setzen(Label1, Gelb);
    Platzieren(Label1, s, 456, 115, 149, 16);
    // The designed width becomes the lower limit, so the adjustSize in showEvent can widen the
    // label for a longer text but not make it narrower.
    Label1->setMinimumWidth(Label1->width());
    RadioGroup_Druck_Datum = gruppe(QStringLiteral("RadioGroup_Druck_Datum"), QStringLiteral("Druck-Datum drucken ?"),
                                    {QStringLiteral("Druck-Datum und -Zeit drucken"),
                                     QStringLiteral("Druck-Datum und -Zeit nicht drucken")},
                                    0, 16, 160, 561, 57);
    RadioGroup_w_f_Dr = gruppe(QStringLiteral("RadioGroup_w_f_Dr"),
                               QStringLiteral("Wahrheitswerte der Aussagenenden drucken ?"),
                               {QStringLiteral("Wahrheitswerte der Aussagenenden drucken"),
                                QStringLiteral("Wahrheitswerte der Aussagenenden nicht drucken")},
                               0, 16, 248, 561, 60);
    RadioGroup_Kaestchen = gruppe(QStringLiteral("RadioGroup_Kaestchen"),
                                  QStringLiteral("Sollen Kästchen zum Ankreuzen der wahren Aussagen gedruckt werden ?"),
                                  {QStringLiteral("diese Kästchen drucken"), QStringLiteral("diese Kästchen nicht drucken")},
                                  0, 16, 336, 561, 60);
    RadioGroup_Name_Dr = gruppe(QStringLiteral("RadioGroup_Name_Dr"), QStringLiteral("Soll der Name gedruckt werden ?"),
                                {QStringLiteral("Namen drucken"), QStringLiteral("Namen nicht drucken")}, 0, 16, 424,
                                313, 60);
    BitBtn_Ok = Anlegen<QPushButton>(this, QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->setText(QStringLiteral("OK"));
    Knopfbild_setzen(BitBtn_Ok, Haken(), s);
    BitBtn_Ok->setDefault(true);
    Hintergrund_setzen(BitBtn_Ok, QGuiApplication::palette().color(QPalette::Button));
    Textfarbe_setzen(BitBtn_Ok, Schwarz);
    Platzieren(BitBtn_Ok, s, 648, 168, 121, 49);
    // Wider to the left than designed: its first choice is the longest text
    // of the window and would be cut at the right.
    RadioGroup_Erlaeuterung = gruppe(QStringLiteral("RadioGroup_Erlaeuterung"),
                                     QStringLiteral("Erläuternde Zeile drucken ?"),
                                     {QStringLiteral("im Kopf der ersten Seite erläuternde Zeile drucken"),
                                      QStringLiteral("keine erläuternde Zeile drucken")},
                                     1, 400, 424, 377, 60);
    Edit_zus_Zeile = feld(QStringLiteral("Edit_zus_Zeile"), 16, 520, 761, 24);
    // The group before this field starts on its second choice, so no explanatory line is printed
    // unless the user asks for it; the other groups start on their first.
    Edit_zus_Zeile->setMaxLength(60);
    // No caption is tied to this field, so assistive tools get its name from here.
    Edit_zus_Zeile->setAccessibleName(QStringLiteral("erläuternde Zeile"));
    Label_von->setBuddy(Edit_von);
    Label_bis->setBuddy(Edit_bis);

    // Only digits reach the range fields.
    for (QLineEdit* bereich : {Edit_von, Edit_bis}) {
        // Nummer converts the text without looking at a failure flag, and relies on digits alone
        // being typed. The field is the validator's parent and deletes it.
        bereich->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), bereich));
        // Matches the first group, which starts on printing all tasks; RadioGroup_Alle_oderClick
        // enables the fields and their captions.
        bereich->setEnabled(false);
    }
    Label_von->setEnabled(false);
    Label_bis->setEnabled(false);

    connect(RadioGroup_Alle_oder, &Radiogruppe::Geklickt, this, &TForm_Dat_Dr_Einstellung::RadioGroup_Alle_oderClick);
    // Choosing the explanatory line leads straight to the field where it is typed. The field stays
    // enabled with the other choice too.
    connect(RadioGroup_Erlaeuterung, &Radiogruppe::Geklickt, this, [this](int index) {
        if (index == 0)
            Edit_zus_Zeile->setFocus();
    });
    // The first number is checked when its field is left, through eventFilter, and not while it is
    // typed.
    Edit_von->installEventFilter(this);
    // The second number is checked at each change. That does not disturb typing a valid number:
    // its beginnings are valid too, as 1 is on the way to 15.
    connect(Edit_bis, &QLineEdit::textChanged, this, Als_Aktion(m_umgebung, this, [this] { Edit_bisChange(); }));
    // accept ends in done, so the button is subject to the same range test as the other ways to
    // close.
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm_Dat_Dr_Einstellung::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // The count is read at each showing, not in the constructor, because the window is kept
    // between printouts and another set may be loaded by then.
    Label1->setText(QStringLiteral("Dieser Datensatz hat ") + Text(m_dokument.Satz().Kopf.Satz_Anzahl)
                    + QStringLiteral(" Aufgaben."));
    Label1->adjustSize();
}

bool TForm_Dat_Dr_Einstellung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Leaving the field, not the window it is in.
    if (objekt == Edit_von && ereignis->type() == QEvent::FocusOut) {
        // Switching to another window and opening a context menu also take the focus from the
        // field. The user is still busy with it then, and a check would interrupt him with a
        // message about an unfinished number.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            Benutzeraktion(m_umgebung, this, [this] { Edit_vonExit(); });
    }
    // The event is only watched here and goes on to the field, which has to handle its loss of
    // focus itself.
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm_Dat_Dr_Einstellung::RadioGroup_Alle_oderClick(int index)
{
    const bool auswahl = index == 1;
    // The element type is spelled out because labels and fields are pointers to different classes,
    // from which a plain braced list could not deduce one. Switching back to all tasks disables
    // the controls but keeps their numbers and the two flags for the next time.
    for (QWidget* element : std::initializer_list<QWidget*>{Label_von, Label_bis, Edit_von, Edit_bis})
        element->setEnabled(auswahl);
    if (auswahl)
        Edit_von->setFocus();
}

void TForm_Dat_Dr_Einstellung::Edit_vonExit()
{
    // An empty field makes the flag false without a message, since the && stops before the check;
    // a user who just passes through is not held up. The flag is set here alone and so speaks for
    // the text as it was when the field was last left.
    Von_gueltig = !Edit_von->text().isEmpty() && Nummer_pruefen(Edit_von);
}

void TForm_Dat_Dr_Einstellung::Edit_bisChange()
{
    // Nummer_pruefen clears a refused field, and that change comes back to this method with an
    // empty text. This branch ends it there; without it the empty text would count as 0 and bring
    // up a second message.
    if (Edit_bis->text().isEmpty()) {
        Edit_bis->setFocus();
        Bis_gueltig = false;
        return;
    }
    Bis_gueltig = Nummer_pruefen(Edit_bis);
}

// Task number 0 would print the set's header as a task: it is refused like a
// number above the count.
bool TForm_Dat_Dr_Einstellung::Nummer_pruefen(QLineEdit* feld)
{
    // With 20 tasks in the set, 1 and 20 pass, while 0, 21 and a text of ten digits are refused.
    const qint64 nummer = Nummer(feld);
    if (nummer >= 1 && nummer <= Anzahl(m_dokument.Satz()))
        return true;
    m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                       QStringLiteral("Dieser Datensatz hat nur \n") + Text(m_dokument.Satz().Kopf.Satz_Anzahl)
                           + QStringLiteral(" Aufgaben!"),
                       Umgebung::Knoepfe::Ok);
    // For Edit_bis this triggers Edit_bisChange once more, before the result of this check is
    // stored. Both runs leave Bis_gueltig false.
    feld->clear();
    feld->setFocus();
    return false;
}

// A range accepted while another set was loaded may no longer fit; it is
// tested again against the set loaded now.
bool TForm_Dat_Dr_Einstellung::Bereich_passt() const
{
    const int anzahl = Anzahl(m_dokument.Satz());
    for (const QLineEdit* feld : {Edit_von, Edit_bis}) {
        const qint64 nummer = feld->text().isEmpty() ? 0 : Nummer(feld);
        if (nummer < 1 || nummer > anzahl)
            return false;
    }
    // The numbers alone are not enough: a number in Edit_von that fits but whose field has not
    // been left yet has not set its flag.
    return Von_gueltig && Bis_gueltig;
}

void TForm_Dat_Dr_Einstellung::done(int ergebnis)
{
    // OK, Escape and the close button of the title bar all arrive here, so one test covers them.
    // Returning without the base call keeps the window open. While all tasks are chosen, the
    // contents of the range fields do not matter.
    if (RadioGroup_Alle_oder->ItemIndex() == 1 && !Bereich_passt())
        return;
    QDialog::done(ergebnis);
}

Druckeinstellungen TForm_Dat_Dr_Einstellung::Einstellungen() const
{
    Druckeinstellungen e;
    // In each group the first choice, index 0, is the one that prints more, so each flag is true
    // for 0. Reordering the entries of a group would turn its flag around.
    e.alle = RadioGroup_Alle_oder->ItemIndex() == 0;
    // The limit keeps the conversion to int from cutting off bits: the largest qint64 from Nummer
    // becomes Max_Aufgaben + 1, which is still above the highest task number. Empty fields give 0,
    // which done lets through only when all tasks are printed.
    e.von = int(std::min<qint64>(Nummer(Edit_von), Max_Aufgaben + 1));
    e.bis = int(std::min<qint64>(Nummer(Edit_bis), Max_Aufgaben + 1));
    e.datum = RadioGroup_Druck_Datum->ItemIndex() == 0;
    e.wahrheitswerte = RadioGroup_w_f_Dr->ItemIndex() == 0;
    e.kaestchen = RadioGroup_Kaestchen->ItemIndex() == 0;
    e.name = RadioGroup_Name_Dr->ItemIndex() == 0;
    e.erlaeuterung = RadioGroup_Erlaeuterung->ItemIndex() == 0;
    e.zusatzzeile = Edit_zus_Zeile->text();
    return e;
}

void TForm_Dat_Dr_Einstellung::Einstellen_und_drucken()
{
    Einstellen_und(&Umgebung::Drucken);
}

void TForm_Dat_Dr_Einstellung::Einstellen_und_ansehen()
{
    Einstellen_und(&Umgebung::Seitenansicht);
}

// The printout goes out over the editor, whose window this one belongs to.
void TForm_Dat_Dr_Einstellung::Einstellen_und(Ausgabe ausgabe)
{
    QWidget* eltern = parentWidget();
    m_umgebung.Modal_zeigen(*this);
    // The lambda holds `eltern` and `ausgabe` by reference, so it has to run before this method
    // returns.
    Benutzeraktion(m_umgebung, eltern, [&] {
        // The choices are copied into the drawing function once, so each run draws with the same
        // ones. The task set, the player's name and the clock are read through `this` when it
        // runs, so this window must still exist then.
        const Ausdruck ausdruck = [this, e = Einstellungen()](Zeichenflaeche& flaeche) {
            Aufgabensatz_drucken(flaeche, m_dokument.Satz(), e, m_spielername(),
                                 [this] { return m_umgebung.Jetzt(); });
        };
        (m_umgebung.*ausgabe)(eltern, m_druckdialog, ausdruck);
    });
}
