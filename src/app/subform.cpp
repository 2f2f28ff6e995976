#include "app/subform.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "app/fonts.h"
#include "app/surface_view.h"
#include "assets/catalogue.h"

namespace trevalo {

Tsubform::Tsubform(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), picture_(SplashPicture())
{
    setObjectName("subform");
    setWindowTitle("subform");
    setAccessibleName(tr("Trevalo is starting"));  // what a screen reader says of it, rather than its title
    setModal(true);
    Image1 = new SurfaceView(picture_, this, "Image1");
    Image1->setGeometry(0, 0, picture_.Width(), picture_.Height());
    connect(Image1, &SurfaceView::Pressed, this, [this] { Image1Click(); });

    Label1 = new QLabel(tr("Processing..."), this);
    Label1->setObjectName("Label1");
    Label1->setFont(UiFont(SplashLabelPixelSize, true));
    SetTextColor(Label1, Qt::white);
    Label1->move(10, 60);
    Label1->adjustSize();
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on the words is a click on the picture

    setFixedSize(picture_.Width(), picture_.Height());
    // The timer counts from creation, so the splash stays up for about its interval after the window shows.
    Timer1.setInterval(TimerInterval);
    connect(&Timer1, &QTimer::timeout, this, &Tsubform::Timer1Timer);
    Timer1.start();
    // Its ticks after the splash has closed would change nothing, but wake an idle program: it stops.
    connect(this, &QDialog::finished, &Timer1, &QTimer::stop);
    // Centred before it is shown, so the window manager never sees it anywhere else.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tsubform::Image1Click()
{
    if (isVisible()) done(SplashResult);
}

void Tsubform::Timer1Timer()
{
    // A tick before the splash is up is forgotten.
    if (isVisible()) done(SplashResult);
}

}  // namespace trevalo
