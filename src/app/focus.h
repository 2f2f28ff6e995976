#pragma once
// The window's controls as the keyboard reaches them: Tab and Shift+Tab move the focus among them, Space,
// Return and Enter press the focused one, and every other key goes on to the window, whose keys are the
// table of commands. A control marks its focus only once the keyboard has moved the focus, so that with
// a mouse alone the window looks as it always has.
#include <QRadioButton>

class QAbstractButton;
class QKeyEvent;
class QPainter;

namespace trevalo {

// A focused button's keys: Space, Return or Enter with nothing held press it (once, not on repeats);
// every other key is left for the window.
void PressOnKey(QAbstractButton& button, QKeyEvent& event);
// Whether `widget` has the focus and the keyboard put it there.
bool ShowsFocusMark(const QWidget& widget);
// A frame one art pixel (zoom device pixels) wide just inside `area`, in the desktop's highlight colour.
void DrawFocusMark(QPainter& painter, const QRect& area, int zoom);

// One of the painted choices (a kind of the palette, a colour swatch) as a radio button of its own over
// its place in the picture: it lets the pointer through to the picture, draws only its focus mark, and
// is checked as the window says.
class ChoiceButton : public QRadioButton {
    Q_OBJECT
public:
    // `place` is in the picture's pixels of the parent; `value` is what it chooses (a kind, a colour).
    ChoiceButton(QWidget* parent, const QString& objectName, const QRect& place, int value);
    int Value() const { return value_; }
    void SetZoom(int zoom);
    // Checked when `chosen` is its value.
    void Check(int chosen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect place_;
    int value_;
    int zoom_ = 1;
};

}  // namespace trevalo
