// Trevalo: build isometric scenes out of coloured blocks.
#include <QApplication>

#include "app/mainform.h"
#include "app/scale.h"
#include "app/session_end.h"
#include "app/subform.h"

int main(int argc, char* argv[])
{
    // Pixel art scales by whole factors only: the screen's factor, and those set in the environment.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    trevalo::UseWholeScaleFactors();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trevalo");
    trevalo::KeepWorkWhenTheRunEnds(application);

    trevalo::Tmainform mainform;
    trevalo::Tsubform subform;
    mainform.SetSplash(&subform);
    // The one thing read from the command line: a scene to open, as the desktop's "Open with" passes
    // it. Only the first name counts, as with a drop.
    if (const QStringList args = QCoreApplication::arguments(); args.size() > 1) mainform.OpenOnceShown(args.at(1));
    mainform.show();
    return QApplication::exec();
}
