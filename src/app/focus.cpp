#include "app/focus.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace trevalo {

void PressOnKey(QAbstractButton& button, QKeyEvent& event)
{
    const int key = event.key();
    const bool press = (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
                       (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!press) return event.ignore();
    if (!event.isAutoRepeat()) button.click();
}

bool ShowsFocusMark(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusMark(QPainter& painter, const QRect& area, int zoom)
{
    const QColor color = QGuiApplication::palette().color(QPalette::Highlight);
    const int x = area.x(), y = area.y(), w = area.width(), h = area.height();
    for (const QRect& edge :
         {QRect(x, y, w, zoom), QRect(x, y + h - zoom, w, zoom), QRect(x, y, zoom, h), QRect(x + w - zoom, y, zoom, h)})
        painter.fillRect(edge, color);
}

ChoiceButton::ChoiceButton(QWidget* parent, const QString& objectName, const QRect& place, int value)
    : QRadioButton(parent), place_(place), value_(value)
{
    setObjectName(objectName);
    setAutoExclusive(false);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the picture beneath takes the pointer, as ever
    setAttribute(Qt::WA_NoSystemBackground);
    SetZoom(1);
}

void ChoiceButton::SetZoom(int zoom)
{
    zoom_ = zoom;
    setGeometry(QRect(place_.topLeft() * zoom, place_.size() * zoom));
    update();
}

void ChoiceButton::paintEvent(QPaintEvent*)
{
    if (!ShowsFocusMark(*this)) return;
    QPainter painter(this);
    DrawFocusMark(painter, rect(), zoom_);
}

void ChoiceButton::keyPressEvent(QKeyEvent* event) { PressOnKey(*this, *event); }

void ChoiceButton::keyReleaseEvent(QKeyEvent* event) { event->ignore(); }

void ChoiceButton::Check(int chosen)
{
    // Not exclusive as Qt's sets of radio buttons are: a Face Block is no kind of the palette, so then
    // none is checked; and Tab visits every choice, where Qt's set gives Tab to the checked one alone.
    setChecked(chosen == value_);
}

bool ChoiceButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace trevalo
