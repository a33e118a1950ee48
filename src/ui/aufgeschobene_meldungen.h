#pragma once

#include "ui/umgebung.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

// Error messages that come from the background, such as a log entry that
// could not be written. Each is shown over the given window once nothing
// holds it back and no message box, dialog or modal window of the program is
// open: never inside one, never behind one, and never in the middle of a
// dialogue that holds it back.
class Aufgeschobene_Meldungen : public QObject {
public:
    Aufgeschobene_Meldungen(Umgebung& umgebung, std::function<QWidget*()> fenster);
    ~Aufgeschobene_Meldungen() override;

    // Shown at the next turn of the event loop, or once it may be.
    void Melden(const QString& text);
    // Shows the messages waiting, in their order, if they may be shown now.
    void Zeigen();

    // While one lives, the messages wait; when the last ends, they are shown
    // at the next turn of the event loop.
    class Halt {
    public:
        explicit Halt(Aufgeschobene_Meldungen& meldungen);
        ~Halt();
        Halt(const Halt&) = delete;
        Halt& operator=(const Halt&) = delete;

    private:
        Aufgeschobene_Meldungen& m_meldungen;
    };

private:
    void Spaeter_zeigen();

    Umgebung& m_umgebung;
    std::function<QWidget*()> m_fenster;
    QStringList m_wartend;
    int m_gehalten = 0;
};
