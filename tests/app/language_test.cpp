// The window, its boxes and Qt's own dialogs in the user's language, and exactly as ever in English or
// C: the real widgets on the offscreen platform, with the catalogues built into the program.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "app/dialogs.h"
#include "app/focus.h"
#include "app/language.h"
#include "app/mainform.h"
#include "app/surface_view.h"
#include "support/shell_fakes.h"

using namespace trevalo;

namespace {

// What a modal box or dialog says, read once it is up, and then closed with Esc.
struct Shown {
    // Text stays empty for anything but a message box.
    QString Title, Text;
    QStringList Buttons;
    QStringList Labels;  // a file dialog's own labels
};

// The timer is set before open() is called, because open() blocks until the box closes and the
// timer fires in the box's event loop. Esc then ends open(), so the captured references are still
// valid when the timer uses them.
Shown ReadThenCancel(const std::function<void()>& open)
{
    Shown shown;
    QTimer::singleShot(50, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        shown.Title = box->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(box)) shown.Text = message->text();
        // Only visible push buttons count; a file dialog also has tool buttons, whose texts are
        // not wanted here.
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (qobject_cast<QPushButton*>(b) && b->isVisible()) shown.Buttons << b->text();
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) shown.Labels << l->text();
        // The order of buttons depends on the platform's style, so they are sorted, and the
        // expected lists in the data must be sorted the same way.
        shown.Buttons.sort();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    open();
    return shown;
}

}  // namespace

// The tests switch the language first and build the window or box after that, then compare the
// texts it shows with a row of expected ones. Nothing is faked in the boxes test: the real boxes
// are opened, read by a timer and closed.
class LanguageTest : public QObject {
    Q_OBJECT
    testing::PrivateHome home;

private slots:
    // The language holds for the whole program, so it is put back to C before another test builds
    // its widgets.
    void cleanup() { UseLanguage(QLocale::c()); }
    void theCataloguesAreBuiltIn();
    void theWindowIsInTheUsersLanguage_data();
    void theWindowIsInTheUsersLanguage();
    void boxesAndQtsOwnDialogsFollow_data();
    void boxesAndQtsOwnDialogsFollow();
};

// English has no catalogue, as its texts are those in the code. A new translation has to be added
// to this list.
void LanguageTest::theCataloguesAreBuiltIn() { QCOMPARE(CatalogueLanguages(), (QStringList{"de", "fr"})); }

void LanguageTest::theWindowIsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");  // save's name, its tooltip, a kind's tooltip, a swatch's, a menu item,
                                                // the view's description at an empty cell and after a placement
    QTest::newRow("C") << "C" << QStringList{"Save Scene",           "Save File (Ctrl+Shift+S)",
                                             "Ramp Rising Left (3)", "Green",
                                             "rotate 180",           ": empty",
                                             "level 1: red cube"};
    // Same texts as in the C row: an English locale must not pick up either catalogue.
    QTest::newRow("en_US") << "en_US" << QStringList{"Save Scene",           "Save File (Ctrl+Shift+S)",
                                                     "Ramp Rising Left (3)", "Green",
                                                     "rotate 180",           ": empty",
                                                     "level 1: red cube"};
    // The key names in the tooltip are translated as well, Ctrl+Shift+S to Strg+Umschalt+S.
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList{"Szene speichern",
                                          "Datei speichern (Strg+Umschalt+S)",
                                          "Rampe nach links ansteigend (3)",
                                          "Grün",
                                          "um 180 drehen",
                                          ": leer",
                                          "Ebene 1: roter Würfel"};
    // The colon has a space before it in French, so the separator belongs to the translated text
    // and cannot be fixed in the code.
    QTest::newRow("fr_FR") << "fr_FR"
                           << QStringList{"Enregistrer la scène",
                                          "Enregistrer le fichier (Ctrl+Maj+S)",
                                          "Rampe montant vers la gauche (3)",
                                          "Vert",
                                          "pivoter de 180",
                                          " : vide",
                                          "niveau 1 : cube rouge"};
}

void LanguageTest::theWindowIsInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    // Comes before the window is built, so that its widgets get their texts in this language from
    // the start.
    UseLanguage(QLocale(locale));
    testing::RecordingMessages messages;
    Tmainform form(Services{nullptr, nullptr, &messages});
    QCOMPARE(form.SpeedButton2->accessibleName(), expected[0]);
    QCOMPARE(form.SpeedButton2->toolTip(), expected[1]);
    QCOMPARE(form.pre->ToolTipAt(24, 65), expected[2]);
    QCOMPARE(form.Image6->ToolTipAt(7, 23), expected[3]);
    // The swatch in the picture and the matching colour choice must carry the same name, so both
    // use one expected text.
    QCOMPARE(form.colorChoices[3]->accessibleName(), expected[3]);
    QCOMPARE(form.rotate1801->text(), expected[4]);
    QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    // Just the end is compared, since the text before it depends on the cell the key moved to.
    QVERIFY2(form.Image1->accessibleDescription().endsWith(expected[5]),
             qPrintable(form.Image1->accessibleDescription()));
    // Space places a block in the empty cell just reached, so the description changes from empty
    // to the level, colour and kind.
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY2(form.Image1->accessibleDescription().endsWith(expected[6]),
             qPrintable(form.Image1->accessibleDescription()));
    // The title and the pixel-art words are the program's name and pictures: the same everywhere.
    QCOMPARE(form.windowTitle(), QString("Trevalo"));
    QCOMPARE(form.Label1->text(), QString("Trevalo 1.0.0"));
}

void LanguageTest::boxesAndQtsOwnDialogsFollow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("close");    // the close question's title, text and sorted buttons
    QTest::addColumn<QStringList>("replace");  // the replace question's title and sorted buttons (Qt's own)
    QTest::addColumn<QStringList>("save");     // the save dialog's title, and two of Qt's own words in it
    // The ampersands mark the shortcut letters and are part of the button texts. Sorting gives
    // "Cancel", "Close without Saving", "Save" here, and the translated rows have an order of
    // their own.
    QTest::newRow("C") << "C"
                       << QStringList{"Save Changes?", "Save changes to the scene before closing?", "Cancel",
                                      "Close without Saving", "Save"}
                       << QStringList{"Replace File?", "&No", "&Yes"}
                       << QStringList{"Save Scene", "File &name:", "Cancel"};
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList{"Änderungen speichern?",
                                          "Änderungen an der Szene vor dem Schließen speichern?", "Abbrechen",
                                          "Ohne Speichern schließen", "Speichern"}
                           << QStringList{"Datei ersetzen?", "&Ja", "&Nein"}
                           << QStringList{"Szene speichern", "Datei&name:", "Abbrechen"};
    QTest::newRow("fr_FR") << "fr_FR"
                           << QStringList{"Enregistrer les modifications ?",
                                          "Enregistrer les modifications de la scène avant de fermer ?", "Annuler",
                                          "Enregistrer", "Fermer sans enregistrer"}
                           << QStringList{"Remplacer le fichier ?", "&Non", "&Oui"}
                           << QStringList{"Enregistrer la scène", "&Nom de fichier :", "Annuler"};
}

void LanguageTest::boxesAndQtsOwnDialogsFollow()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, close);
    QFETCH(QStringList, replace);
    QFETCH(QStringList, save);
    UseLanguage(QLocale(locale));
    QWidget parent;
    DesktopMessageBoxes boxes;
    // Esc must count as Cancel, not as closing without saving, which would lose the changes.
    const Shown asked = ReadThenCancel([&] { QCOMPARE(boxes.AskSaveBeforeClose(&parent, "-"), CloseAnswer::Cancel); });
    QCOMPARE((QStringList{asked.Title, asked.Text} + asked.Buttons), close);
    // Esc counts as No here, so the file would be kept.
    const Shown replacing = ReadThenCancel([&] { QVERIFY(!boxes.ConfirmReplace(&parent, "/tmp/x.tr1")); });
    QCOMPARE((QStringList{replacing.Title} + replacing.Buttons), replace);
    DesktopFileDialogs dialogs;
    const Shown saving = ReadThenCancel([&] { QVERIFY(!dialogs.SaveScene(&parent)); });
    QCOMPARE(saving.Title, save[0]);
    // A file dialog has more labels and buttons than those listed, so the test looks for one of
    // each. Both are Qt's own words, so this also shows that Qt's translation is loaded beside the
    // program's.
    QVERIFY2(saving.Labels.contains(save[1]), qPrintable(saving.Labels.join('|')));
    QVERIFY2(saving.Buttons.contains(save[2]), qPrintable(saving.Buttons.join('|')));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
