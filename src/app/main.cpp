// Trevalo: build isometric scenes out of coloured blocks.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_io.h"
#include "app/language.h"
#include "app/mainform.h"
#include "app/scale.h"
#include "app/session_end.h"
#include "app/subform.h"

int main(int argc, char* argv[])
{
    // Read first: --help and --version answer without a display.
    const trevalo::CommandLine line = trevalo::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.What) {
    case trevalo::CommandLine::Action::Run: break;
    case trevalo::CommandLine::Action::Help:
    case trevalo::CommandLine::Action::Version: std::fputs(line.Message.c_str(), stdout); return 0;
    case trevalo::CommandLine::Action::UsageError: std::fputs(line.Message.c_str(), stderr); return 2;
    }
    // Pixel art scales by whole factors only: the screen's factor, and those set in the environment.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    trevalo::UseWholeScaleFactors();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trevalo");
    trevalo::UseLanguage();
    trevalo::KeepWorkWhenTheRunEnds(application);

    trevalo::Tmainform mainform;
    mainform.SetSplash(std::make_unique<trevalo::Tsubform>());
    // A scene to open, as the desktop's "Open with" passes it: the user named it, so it opens whatever
    // its name ends in, and its content decides.
    if (!line.Scene.empty()) mainform.OpenOnceShown(trevalo::FromSystemName(line.Scene));
    mainform.show();
    return QApplication::exec();
}
