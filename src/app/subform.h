#pragma once
// The splash: the title picture for a moment after start-up, closed by its timer or a click.
#include <QDialog>
#include <QTimer>

#include "gfx/surface.h"

class QLabel;

namespace trevalo {

class SurfaceView;

class Tsubform : public QDialog {
    Q_OBJECT
public:
    explicit Tsubform(QWidget* parent = nullptr);

    // Any result other than 0 ends the modal loop; nobody reads it.
    static constexpr int SplashResult = 11;
    static constexpr int TimerInterval = 1200;  // ms

    void Image1Click();
    void Timer1Timer();

    SurfaceView* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

protected:
private:
    Surface picture_;
};

}  // namespace trevalo
