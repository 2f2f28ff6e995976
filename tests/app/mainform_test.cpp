#include <QtTest>

#include "app/mainform.h"

using namespace trevalo;

class MainformTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { Tmainform form; QCOMPARE(form.size(), QSize(321, 233)); }
};

QTEST_MAIN(MainformTest)
#include "mainform_test.moc"
