/*
 * Draws only a square box, centred in the control and sized by Kastenseite, in place of the base
 * class's own drawing. Ticking and enabling stay with QCheckBox, whose state initStyleOption
 * fetches at each painting.
 */
#include "ui/ankreuzkaestchen.h"

#include "ui/runden.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

Ankreuzkaestchen::Ankreuzkaestchen(QWidget* eltern) : QCheckBox(eltern)
{
}

void Ankreuzkaestchen::Gesperrt_lesbar(bool lesbar)
{
    m_gesperrt_lesbar = lesbar;
    update();
}

// The shorter side decides: 34 x 40 gives 34 * 13 / 17 = 26. The lower limit of 1 keeps the box
// from vanishing.
int Ankreuzkaestchen::Kastenseite(const QSize& steuerelement)
{
    // The designed control is 17 pixels square around a box of 13.
    return std::max(1, Runden(std::min(steuerelement.width(), steuerelement.height()) * 13 / 17.0));
}

void Ankreuzkaestchen::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int seite = Kastenseite(size());
    option.rect = QRect((width() - seite) / 2, (height() - seite) / 2, seite, seite);
    // Only the drawing options change; the control itself stays disabled and takes no clicks.
    if (m_gesperrt_lesbar && !isEnabled()) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
    }
    maler.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        // In the designed control the box starts at 2, so the widened frame fills exactly 17 x 17.
        fokus.rect = option.rect.adjusted(-2, -2, 2, 2) & rect();
        maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

// The whole control takes the click, as its caption would.
bool Ankreuzkaestchen::hitButton(const QPoint& punkt) const
{
    return rect().contains(punkt);
}
