// Trevalo: build isometric scenes out of coloured blocks.
#include <QApplication>

#include "app/mainform.h"
#include "app/subform.h"

int main(int argc, char* argv[])
{
    // Pixel art scales by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trevalo");

    trevalo::Tmainform mainform;
    trevalo::Tsubform subform;
    mainform.SetSplash(&subform);
    mainform.show();
    return QApplication::exec();
}
