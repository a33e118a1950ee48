#pragma once

#include <QDialog>
#include <QMargins>
#include <functional>

class Aufgabensatz_Dokument;
struct Fensterskalierung;
class QLineEdit;
class QPushButton;
class Umgebung;

// Finds tasks of the set by a piece of their beginnings, their endings or
// both, from the editor: every task the search walks is shown in the editor,
// and the one found stays there. The window lies over the editor's upper
// part, so that the task number and the fields below stay in view. The two
// texts stay from one opening to the next.
class TForm_suchen : public QDialog {
    Q_OBJECT
public:
    // The editor's display, which the search walks and leaves on the task found.
    struct Editoranzeige {
        std::function<int()> Gezeigte_Nummer;
        std::function<void(int t)> Aufgabe_anzeigen;
        // Where the window lies, in screen coordinates, frame included.
        std::function<QRect()> Platz;
    };

    // Scaled as the editor is, whose upper part it covers, so that its
    // controls fit the height it takes there and line up with the editor's.
    TForm_suchen(QWidget* eltern, Umgebung& umgebung, const Aufgabensatz_Dokument& dokument,
                 const Fensterskalierung& skalierung, Editoranzeige editor);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Steuerelemente_anlegen(int s);
    // Takes the editor's place, its own frame of the given margins included.
    void Einpassen(const QMargins& rahmen);
    // Once the window is on the screen: fitted again where the frame the
    // window manager really drew differs from the one it was fitted with.
    void Rahmen_pruefen();
    void Aufgabe_suchen(bool neu);
    void Information(const QString& text);

    Umgebung& m_umgebung;
    const Aufgabensatz_Dokument& m_dokument;
    Editoranzeige m_editor;
    QMargins m_rahmen;
    QLineEdit* Edit_such_Aussagenanfang;
    QLineEdit* Edit_such_Aussagenende;
    QPushButton* But_suchen;
    QPushButton* But_weiter_suchen;
};
