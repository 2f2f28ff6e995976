// The table of commands: each key reaches its own row, and the documents list the keys the table has.
#include <QFile>
#include <QKeyEvent>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/commands.h"

using namespace trevalo;

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyReachesItsOwnRow();
    void theDocumentsListTheKeysOfTheTable_data();
    void theDocumentsListTheKeysOfTheTable();
};

namespace {

// The presses a chord stands for.
QList<QKeyEvent*> PressesOf(const KeyChord& chord)
{
    QList<QKeyEvent*> presses;
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        presses << new QKeyEvent(QEvent::KeyPress, key, modifiers);
    };
    switch (chord.How) {
    case KeyChord::Match::Standard:
        for (const QKeySequence& binding : QKeySequence::keyBindings(chord.Standard))
            press(binding[0].key(), binding[0].keyboardModifiers());
        break;
    case KeyChord::Match::Exact:
    case KeyChord::Match::MainRow: press(chord.Key, chord.Modifiers); break;
    case KeyChord::Match::ShiftOptional:
        press(chord.Key, chord.Modifiers);
        press(chord.Key, chord.Modifiers | Qt::ShiftModifier);
        press(chord.Key, chord.Modifiers | Qt::KeypadModifier);
        break;
    case KeyChord::Match::AnyModifiers:
        // Shift and the arrows are the keyboard's cursor, a row before.
        for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier),
                                              Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)})
            press(chord.Key, m);
        break;
    case KeyChord::Match::Pad:
        press(chord.Key, Qt::KeypadModifier);
        press(chord.Key, Qt::KeypadModifier | Qt::ControlModifier);
        break;
    }
    return presses;
}

QString Between(const QString& text, const QString& begin, const QString& end)
{
    const qsizetype from = text.indexOf(begin), to = text.indexOf(end);
    if (from < 0 || to < from) return QString("<no section between \"%1\" and \"%2\">").arg(begin, end);
    const qsizetype start = text.indexOf('\n', from) + 1;
    return text.mid(start, to - start);
}

}  // namespace

void CommandsTest::everyKeyReachesItsOwnRow()
{
    // The first row whose key matches is the one, so a key of one row that another row before it
    // matches too would never reach its own.
    std::set<std::string> names;
    for (const Command& command : Commands()) {
        QVERIFY2(names.insert(command.Name).second, command.Name);
        for (const KeyChord& chord : command.Keys) {
            const QList<QKeyEvent*> presses = PressesOf(chord);
            QVERIFY2(!presses.isEmpty(), chord.Label);
            for (QKeyEvent* press : presses) {
                const Command* found = CommandForKey(*press);
                QVERIFY2(found == &command,
                         qPrintable(QString("%1 of %2 reaches %3")
                                        .arg(chord.Label, command.Name, found ? found->Name : "nothing")));
                delete press;
            }
        }
    }
    // Letters and digits of the main rows, alone, name nothing but these; the pad's digits keep to
    // their own rows.
    const std::map<int, const char*> alone{{Qt::Key_1, "chooseCube"},      {Qt::Key_2, "chooseSlab"},
                                           {Qt::Key_3, "chooseRampRight"}, {Qt::Key_4, "chooseRampLeft"},
                                           {Qt::Key_5, "putFaceBlock1"},   {Qt::Key_C, "nextColor"},
                                           {Qt::Key_H, "upperLevels"},     {Qt::Key_M, "mirrorX"},
                                           {Qt::Key_R, "turnPaste"},       {Qt::Key_P, "editColors"}};
    for (int key = Qt::Key_0; key <= Qt::Key_Z; ++key) {
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        const auto named = alone.find(key);
        QVERIFY(CommandForKey(press) == (named == alone.end() ? nullptr : CommandNamed(named->second)));
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const QKeyEvent pad(QEvent::KeyPress, Qt::Key_0 + digit, Qt::KeypadModifier);
        const Command* found = CommandForKey(pad);
        QVERIFY2(!found || std::any_of(found->Keys.begin(), found->Keys.end(),
                                       [](const KeyChord& k) { return k.How == KeyChord::Match::Pad; }),
                 found ? found->Name : "");
    }
}

void CommandsTest::theDocumentsListTheKeysOfTheTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("format");
    QTest::newRow("manual") << "docs/manual.md"
                            << "<!-- keys: written from the table of commands"
                            << "<!-- end of keys -->" << int(SheetFormat::Markdown);
    QTest::newRow("trevalo.1") << "packaging/trevalo.1.in"
                               << ".\\\" keys: written from the table of commands"
                               << ".\\\" end of keys" << int(SheetFormat::Manual);
}

void CommandsTest::theDocumentsListTheKeysOfTheTable()
{
    // A test rather than a generated file: the manual is read where it is kept, as it is kept, so the
    // sheet must be in it; on a difference, the expected lines are printed to paste in.
    QFETCH(QString, file);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(int, format);
    QFile document(QStringLiteral(TREVALO_SOURCE_DIR "/") + file);
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QString listed = Between(QString::fromUtf8(document.readAll()), begin, end);
    const QString expected = KeysSheet(SheetFormat(format));
    if (listed != expected) qWarning().noquote() << "The keys of the table, for" << file << ":\n" << expected;
    QCOMPARE(listed, expected);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
