/*
 * Lets the user view and edit the palette of the scene: swatches in a grid, with colours added
 * singly, by typed codes or from a palette file, changed, moved, removed, exported or chosen for
 * building. The palette itself stays in the studio, and the grid is only a picture of it, rebuilt
 * by ShowColors after an edit. Edits follow one path: take the selected row, ask through the
 * ColorQuestions callbacks, change the studio inside Run, redraw the grid, then set the row.
 * Cancelled questions and unreadable input end that path before the studio is touched.
 */
#include "app/colors_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/file_io.h"
#include "app/words.h"
#include "files/palette_file.h"

namespace trevalo {

namespace {

QColor ToQColor(FaceColor face) { return QColor(RedOfFace(face), GreenOfFace(face), BlueOfFace(face)); }
// FaceColor is built from red, green and blue alone, so the alpha of a picked colour is dropped.
FaceColor ToFace(const QColor& c) { return FaceOf(c.red(), c.green(), c.blue()); }

// A square of the colour with a dark edge, so that white shows on white.
QIcon Swatch(FaceColor face, int side)
{
    QPixmap square(side, side);
    square.fill(ToQColor(face));
    QPainter painter(&square);
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen covers one pixel more than the size given, so side - 1 keeps
    // the right and bottom edges inside: for 20 the outline runs over pixels 0 to 19.
    painter.drawRect(0, 0, side - 1, side - 1);
    return QIcon(square);
}

}  // namespace

// Builds the callbacks that ask through real Qt dialogs; the dialog class calls only these, so a
// caller can hand it others that answer without a window. An empty optional means the user
// cancelled, and callers then change nothing.
ColorQuestions DesktopColorQuestions()
{
    ColorQuestions q;
    q.Color = [](QWidget* parent, const QColor& start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, parent, ColorsDialog::tr("Colour of the blocks"));
        // QColorDialog reports a cancel as an invalid colour.
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    q.PaletteFile = [](QWidget* parent, bool save) -> std::optional<QString> {
        const QString filters =
            save ? ColorsDialog::tr("GIMP palette (*.gpl);;Colour codes (*.hex);;JASC palette (*.pal)")
                 : ColorsDialog::tr("Palette files (*.gpl *.hex *.pal *.png);;All files (*)");
        QString chosenFilter;
        QString name = save ? QFileDialog::getSaveFileName(parent, ColorsDialog::tr("Export the Colours"), {}, filters,
                                                           &chosenFilter)
                            : QFileDialog::getOpenFileName(parent, ColorsDialog::tr("Import Colours"), {}, filters);
        if (name.isEmpty()) return std::nullopt;
        if (save && QFileInfo(name).suffix().isEmpty()) {
            // A name typed without a suffix takes that of the chosen filter. In "GIMP palette
            // (*.gpl)" star is the place of the asterisk, so four characters from star + 1 give
            // ".gpl". This relies on each save filter having a three-letter suffix.
            const int star = chosenFilter.indexOf(QStringLiteral("*."));
            name += chosenFilter.mid(star + 1, 4);
        }
        return name;
    };
    q.Replacement = [](QWidget* parent, const QStringList& colors) -> std::optional<int> {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            parent, ColorsDialog::tr("Remove a Colour"),
            ColorsDialog::tr("Blocks are in this colour. Which colour do they take instead?"), colors, 0, false, &ok);
        if (!ok) return std::nullopt;
        // The answer is a place in the list that was offered, not a palette number; RemoveSelected
        // translates it.
        return static_cast<int>(colors.indexOf(chosen));
    };
    q.Tell = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, ColorsDialog::tr("Colours"), text);
    };
    return q;
}

// Keeps a reference to the studio, which must therefore outlive the dialog. Edits are handed to
// `run` as functions, so the caller decides what goes on around them.
ColorsDialog::ColorsDialog(Studio& studio, QWidget* parent, ColorQuestions questions,
                           std::function<void(const std::function<void()>&)> run)
    : QDialog(parent), studio_(studio), questions_(std::move(questions)), run_(std::move(run))
{
    setObjectName(QStringLiteral("colors"));
    setWindowTitle(tr("Colours"));
    grid_ = new QListWidget(this);
    grid_->setObjectName(QStringLiteral("colorGrid"));
    grid_->setAccessibleName(tr("Colours of the scene"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);
    grid_->setIconSize(QSize(20, 20));
    grid_->setGridSize(QSize(26, 26));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for 16 columns and 8 rows of 26-pixel cells with 8 pixels to spare: 424 by 216.
    grid_->setMinimumSize(16 * 26 + 8, 8 * 26 + 8);
    connect(grid_, &QListWidget::itemActivated, this, [this] { ChooseSelected(); });
    // Keeps the buttons in step with the row. With five colours, row 0 turns off Earlier and row 4
    // turns off Later; with a single colour Remove is off, since a palette is not emptied here.
    // The loop comes first because the three lines after it narrow what it set.
    connect(grid_, &QListWidget::currentRowChanged, this, [this] {
        const bool any = Selected() >= 0;
        for (QPushButton* b : {change_, earlier_, later_, remove_}) b->setEnabled(any);
        earlier_->setEnabled(any && Selected() > 0);
        later_->setEnabled(any && Selected() + 1 < studio_.Colors().Size());
        remove_->setEnabled(any && studio_.Colors().Size() > 1);
    });

    codes_ = new QPlainTextEdit(this);
    codes_->setObjectName(QStringLiteral("colorCodes"));
    codes_->setPlaceholderText(tr("#rrggbb codes, one per line or apart by spaces or commas"));
    codes_->setAccessibleName(tr("Colour codes"));
    // A plain text edit would otherwise take Tab as text, and the keyboard could not leave the
    // field with it.
    codes_->setTabChangesFocus(true);
    codes_->setMaximumHeight(fontMetrics().lineSpacing() * 4);

    const auto button = [this](const QString& name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and would take Enter
        // over from Use, the one default set below.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add_ = button(QStringLiteral("add"), tr("&Add…"), [this] { AddByDialog(); });
    addCodes_ = button(QStringLiteral("addCodes"), tr("Add the &codes"), [this] { AddCodes(); });
    change_ = button(QStringLiteral("change"), tr("C&hange…"), [this] { ChangeSelected(); });
    earlier_ = button(QStringLiteral("earlier"), tr("&Earlier"), [this] { MoveSelected(-1); });
    later_ = button(QStringLiteral("later"), tr("&Later"), [this] { MoveSelected(1); });
    remove_ = button(QStringLiteral("remove"), tr("&Remove"), [this] { RemoveSelected(); });
    import_ = button(QStringLiteral("import"), tr("&Import…"), [this] { Import(); });
    export_ = button(QStringLiteral("export"), tr("E&xport…"), [this] { Export(); });
    auto* use = button(QStringLiteral("use"), tr("&Use"), [this] { ChooseSelected(); });
    use->setDefault(true);
    auto* close = button(QStringLiteral("close"), tr("Close"), [this] { reject(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add_, change_, earlier_, later_, remove_, import_, export_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(close);
    auto* codesLabel = new QLabel(tr("Co&des:"), this);
    // The buddy makes the label's mnemonic put the focus in the codes field.
    codesLabel->setBuddy(codes_);
    auto* codesRow = new QHBoxLayout;
    codesRow->addWidget(codesLabel, 0, Qt::AlignTop);
    codesRow->addWidget(codes_, 1);
    codesRow->addWidget(addCodes_, 0, Qt::AlignTop);
    auto* left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addLayout(codesRow);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(buttons);
    // Must come after all the buttons are made: setting the row runs the handler above, which uses
    // them, and ShowColors itself switches add_ and addCodes_.
    ShowColors();
}

void ColorsDialog::ShowColors()
{
    const Palette& colors = studio_.Colors();
    // Read before clear(), which loses the row. The first time there is no row yet, so the
    // studio's current colour is selected.
    const int keep = grid_->currentRow() >= 0 ? grid_->currentRow() : studio_.State().CurrentColor;
    grid_->clear();
    for (int i = 0; i < colors.Size(); ++i) {
        auto* item = new QListWidgetItem(Swatch(colors[i], 20), QString(), grid_);
        const QString name = ColorName(colors[i]);
        item->setToolTip(name);
        // The items have no text, so the tooltip and this role are what names a swatch.
        item->setData(Qt::AccessibleTextRole, name);
    }
    // The palette may have shrunk since the row was noted: row 4 with four colours left becomes
    // row 3.
    grid_->setCurrentRow(std::clamp(keep, 0, colors.Size() - 1));
    addCodes_->setEnabled(colors.Size() < MaxPaletteColors);
    add_->setEnabled(colors.Size() < MaxPaletteColors);
}

// The selected colour's number, or -1 for none. The row is checked against the palette because the
// two can differ between an edit and the next ShowColors.
int ColorsDialog::Selected() const
{
    const int row = grid_->currentRow();
    return studio_.Colors().Has(row) ? row : -1;
}

// All or nothing as to spelling: one bad code and none is added. The text is cleared only after
// success, so after a refusal it is still there to correct.
void ColorsDialog::AddCodes()
{
    const ColorListResult codes = ParseColorList(codes_->toPlainText().toStdString());
    if (!codes.Ok) {
        questions_.Tell(this,
                        tr("\"%1\" is not a colour code: write it as #rrggbb.").arg(QString::fromStdString(codes.Bad)));
        return;
    }
    if (codes.Faces.empty()) return;
    bool added = false;
    // `added` is captured by reference and read on the next line, so Run has to call the function
    // before it returns.
    Run([&] { added = studio_.AddColors(codes.Faces); });
    if (!added) {
        questions_.Tell(this, tr("A scene holds at most %1 colours; there is room for %2 more.")
                                  .arg(MaxPaletteColors)
                                  .arg(MaxPaletteColors - studio_.Colors().Size()));
        return;
    }
    codes_->clear();
    ShowColors();
    // Selects the first of the new colours, which stand at the end: three codes added to ten
    // colours give 13 - 3 = 10, counted from 0.
    grid_->setCurrentRow(studio_.Colors().Size() - static_cast<int>(codes.Faces.size()));
}

void ColorsDialog::AddByDialog()
{
    // With nothing selected the question starts from colour 0.
    const std::optional<QColor> c = questions_.Color(this, ToQColor(studio_.Colors()[std::max(Selected(), 0)]));
    if (!c) return;
    const FaceColor face = ToFace(*c);
    // The result is not looked at because ShowColors disables add_ once the palette holds
    // MaxPaletteColors.
    Run([&] { studio_.AddColors(std::span(&face, 1)); });
    ShowColors();
    grid_->setCurrentRow(studio_.Colors().Size() - 1);
}

void ColorsDialog::ChangeSelected()
{
    const int i = Selected();
    if (i < 0) return;
    const std::optional<QColor> c = questions_.Color(this, ToQColor(studio_.Colors()[i]));
    if (!c) return;
    Run([&] { studio_.ChangeColor(i, ToFace(*c)); });
    ShowColors();
}

void ColorsDialog::MoveSelected(int step)
{
    const int i = Selected();
    // Has() covers both ends, so the first colour cannot go earlier nor the last one later.
    if (i < 0 || !studio_.Colors().Has(i + step)) return;
    Run([&] { studio_.MoveColor(i, i + step); });
    ShowColors();
    // The selection follows the moved colour, so pressing the button again moves the same one
    // further.
    grid_->setCurrentRow(i + step);
}

void ColorsDialog::RemoveSelected()
{
    const int i = Selected();
    if (i < 0 || studio_.Colors().Size() < 2) return;
    // The neighbour serves as replacement without asking when no block has the colour.
    int replacement = i == 0 ? 1 : i - 1;
    if (studio_.ColorInUse(i)) {
        QStringList others;
        std::vector<int> numbers;
        for (int c = 0; c < studio_.Colors().Size(); ++c)
            if (c != i) others << ColorName(studio_.Colors()[c]), numbers.push_back(c);
        const std::optional<int> chosen = questions_.Replacement(this, others);
        if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= numbers.size()) return;
        replacement = numbers[static_cast<std::size_t>(*chosen)];
    }
    Run([&] { studio_.RemoveColor(i, replacement); });
    ShowColors();
    grid_->setCurrentRow(std::min(i, studio_.Colors().Size() - 1));
}

void ColorsDialog::Import()
{
    const std::optional<QString> path = questions_.PaletteFile(this, false);
    if (!path) return;
    QString error;
    const std::optional<std::string> bytes = ReadSceneFile(*path, error);
    if (!bytes) {
        questions_.Tell(this, error);
        return;
    }
    // The file's name selects the format, and the bytes are parsed in full before the studio is
    // asked to add anything.
    const PaletteFileResult read = ReadPaletteFile(*bytes, PaletteFormatOf(SystemName(*path)));
    if (!read.Ok()) {
        questions_.Tell(this, PaletteFileFaultText(read));
        return;
    }
    bool added = false;
    Run([&] { added = studio_.AddColors(read.Faces); });
    if (!added) {
        questions_.Tell(this, tr("The file's %1 colours do not fit: a scene holds at most %2 colours, and there is "
                                 "room for %3 more.")
                                  .arg(read.Faces.size())
                                  .arg(MaxPaletteColors)
                                  .arg(MaxPaletteColors - studio_.Colors().Size()));
        return;
    }
    ShowColors();
    grid_->setCurrentRow(studio_.Colors().Size() - static_cast<int>(read.Faces.size()));
}

void ColorsDialog::Export()
{
    const std::optional<QString> path = questions_.PaletteFile(this, true);
    if (!path) return;
    const PaletteFormat format = PaletteFormatOf(SystemName(*path));
    // A PNG can be imported but is not written, so such a name is refused before any file is
    // touched.
    if (format == PaletteFormat::Png) {
        questions_.Tell(this, tr("The colours are exported as .gpl, .hex or .pal."));
        return;
    }
    // The palette's name is the file's without its last suffix: "warm.v2.gpl" gives "warm.v2".
    const std::string text =
        WritePaletteFile(studio_.Colors().Faces(), format, QFileInfo(*path).completeBaseName().toStdString());
    QString error;
    if (!WriteWholeFile(*path, QByteArray::fromStdString(text), error)) questions_.Tell(this, error);
}

// Ends the dialog with the selected colour; without a selection it stays open.
void ColorsDialog::ChooseSelected()
{
    const int i = Selected();
    if (i < 0) return;
    // With Ctrl, as with Ctrl and a swatch, the selected blocks take the colour too.
    const bool recolor = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier) && studio_.Selection();
    Run([&] {
        if (recolor) studio_.RecolorSelection(i);
        else studio_.ChooseColor(i);
        studio_.Refresh();  // the ghost in the colour at once
    });
    accept();
}

}  // namespace trevalo
