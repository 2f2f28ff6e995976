// Where the remembered settings live, and settings an earlier version left elsewhere, moved once. A
// program of its own, since the move is looked for once a run.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/settings.h"
#include "support/shell_fakes.h"

using namespace trevalo;

class SettingsTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    void theyLiveInTheConfigFolderAndOldOnesMoveThere();
};

void SettingsTest::theyLiveInTheConfigFolderAndOldOnesMoveThere()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString old = config + "/Unknown Organization/" + QCoreApplication::applicationName() + ".conf";
    QVERIFY(QDir().mkpath(config + "/Unknown Organization"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[view]\nzoomSteps=2\n\n[export]\nscale=3\nwhole=true\n");
    file.close();

    QCOMPARE(SettingsFile(), config + "/trevalo/trevalo.conf");
    QCOMPARE(RememberedZoomSteps(), 2);
    QCOMPARE(RememberedExportOptions(1).Scale, 3);
    QVERIFY(RememberedExportOptions(1).Whole);
    QVERIFY(!QFile::exists(old));
    QVERIFY(!QDir(config + "/Unknown Organization").exists());
    RememberZoomSteps(1);
    QCOMPARE(RememberedZoomSteps(), 1);
    QVERIFY(QFile::exists(config + "/trevalo/trevalo.conf"));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
