/*
 * Drives widgets by processing Qt events in short rounds and by sending mouse events straight to a
 * control. The waits run on the calling thread, so handlers of the program can run inside them. A
 * click is delivered synchronously: its handlers have run when the call returns.
 */
#include "bedienen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

// Tests the condition before each round, so one that already holds returns true without processing
// any event.
template <typename Bedingung>
bool Warten_bis(Bedingung erfuellt)
{
    QDeadlineTimer frist(5000);
    while (!erfuellt()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

} // namespace

bool Warten_bis_gezeigt(QWidget& fenster)
{
    return Warten_bis([&fenster] {
        const QWindow* fenstergriff = fenster.window()->windowHandle();
        return fenstergriff && fenstergriff->isExposed();
    });
}

bool Warten_bis_aktiv(QWidget& fenster)
{
    return Warten_bis([&fenster] { return fenster.window()->isActiveWindow(); });
}

void Warten(int millisekunden)
{
    QDeadlineTimer frist(millisekunden);
    // The body runs before the deadline is tested, so even 0 milliseconds let one round of events
    // through.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    } while (!frist.hasExpired());
}

void Mausklick(QWidget* ziel, QPoint stelle)
{
    // A null point is (0, 0), the default argument, so those coordinates mean the middle as well.
    if (stelle.isNull())
        stelle = ziel->rect().center();
    // The toolkit gives the focus on a click from the window system only; an
    // event sent from here gives it the same way.
    if (ziel->focusPolicy() & Qt::ClickFocus)
        ziel->setFocus(Qt::MouseFocusReason);
    const QPointF global = ziel->mapToGlobal(QPointF(stelle));
    QMouseEvent druecken(QEvent::MouseButtonPress, QPointF(stelle), global, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
    // Handling the press may delete the control; the guarded pointer then turns null and the
    // release is not sent.
    const QPointer<QWidget> noch_da = ziel;
    QApplication::sendEvent(ziel, &druecken);
    if (!noch_da)
        return;
    QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(stelle), global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(ziel, &loslassen);
}
