#pragma once

#include <QCheckBox>

// A tick box without a caption whose box grows and shrinks with the control,
// as the designed 17 x 17 boxes do with the window; the toolkit's own box has
// one size and is cut off in a small control.
class Ankreuzkaestchen : public QCheckBox {
    Q_OBJECT
public:
    explicit Ankreuzkaestchen(QWidget* eltern = nullptr);

    // A box that shows a solution is read, not clicked: disabled, it is still
    // drawn with the contrast of an enabled one.
    void Gesperrt_lesbar(bool lesbar);

    // The side of the box drawn in a control of the given size.
    static int Kastenseite(const QSize& steuerelement);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool hitButton(const QPoint& punkt) const override;

private:
    bool m_gesperrt_lesbar = false;
};
