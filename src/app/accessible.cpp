#include "app/accessible.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace trevalo {

namespace {

// A button that assistive technology presses as a click presses it. The click comes once the press has
// been answered: a command that opens a dialog would otherwise hold the answer until the dialog closed.
class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Button()->isDown();
        if (Button()->isCheckable()) {
            s.checkable = true;
            s.checked = Button()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) Button()->animateClick();
        else QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Space")}
                                     : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* RoleOf(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("trevalo::Tmainform")) return new QAccessibleWidget(widget, QAccessible::Window);
    // A kind or a swatch: a radio button, checked for the one chosen.
    if (className == QLatin1String("trevalo::ChoiceButton"))
        return new ButtonAccessible(static_cast<QAbstractButton*>(widget), QAccessible::RadioButton);
    if (className == QLatin1String("trevalo::GlyphButton"))
        return new ButtonAccessible(static_cast<QAbstractButton*>(widget), QAccessible::PushButton);
    if (className != QLatin1String("trevalo::SurfaceView")) return nullptr;
    // The pictures that only decorate (the background, the tabs' words, the emblem) stay plain.
    const QString name = widget->objectName();
    if (name == QLatin1String("Image1")) return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (name == QLatin1String("pre") || name == QLatin1String("Image6"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(RoleOf);
        return true;
    }();
    (void)installed;
}

}  // namespace trevalo
