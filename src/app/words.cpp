/*
 * Turns preset indexes, face colours, hovered cells and fault codes into sentences in the user's
 * language. The phrases lie in constant tables as marked source text and are translated only when
 * a function is called, so nothing translated is kept between calls. Colour wording takes one of
 * two paths: a face that PresetOf recognises gets the preset's own phrase, any other goes through
 * NameAndCode, which finds the nearest named colour and appends the hex code. The two fault
 * functions share the rule that no fault gives an empty string.
 */
#include "app/words.h"

#include <QCoreApplication>
#include <array>

namespace trevalo {

namespace {

// Must stay equal to the context spelled out in the QT_TRANSLATE_NOOP marks: a lookup under
// another context finds no translation and gives back the source text. The marks repeat the
// literal because Qt's extraction tool reads the source and does not evaluate constants.
constexpr const char* Context = "trevalo::Words";

// Indexed by preset number, in the same order as the columns of Coloured: 0 is red in both, 5 is
// black. Reordering one without the other would make a swatch and a hovered block disagree.
constexpr std::array<const char*, ColorCount> ColorNames = {
    QT_TRANSLATE_NOOP("trevalo::Words", "Red"),   QT_TRANSLATE_NOOP("trevalo::Words", "Yellow"),
    QT_TRANSLATE_NOOP("trevalo::Words", "Blue"),  QT_TRANSLATE_NOOP("trevalo::Words", "Green"),
    QT_TRANSLATE_NOOP("trevalo::Words", "White"), QT_TRANSLATE_NOOP("trevalo::Words", "Black"),
};

// Each shape in each colour as one phrase, so that each language can agree the colour with the shape.
constexpr const char* Coloured[4][ColorCount] = {
    {QT_TRANSLATE_NOOP("trevalo::Words", "red cube"), QT_TRANSLATE_NOOP("trevalo::Words", "yellow cube"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue cube"), QT_TRANSLATE_NOOP("trevalo::Words", "green cube"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white cube"), QT_TRANSLATE_NOOP("trevalo::Words", "black cube")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red slab"), QT_TRANSLATE_NOOP("trevalo::Words", "yellow slab"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue slab"), QT_TRANSLATE_NOOP("trevalo::Words", "green slab"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white slab"), QT_TRANSLATE_NOOP("trevalo::Words", "black slab")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "yellow ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "green ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "black ramp rising left")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "yellow ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "green ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "black ramp rising right")},
};

// The names a colour of the scene's own is called by: the nearest of these, by the distance the palette
// uses (squared RGB), the first of equally near ones.
struct NamedColor {
    FaceColor Face;
    // Source text, not yet translated; it doubles as the lookup key, so changing a word here also
    // orphans its translations.
    const char* Name;
};
// Order matters where two entries are equally near. For #606060, dark grey (64) and grey (128)
// both lie 3 × 32² = 3072 away, and dark grey wins because it stands first.
constexpr NamedColor NamedColors[] = {
    {FaceOf(0, 0, 0), QT_TRANSLATE_NOOP("trevalo::Words", "black")},
    {FaceOf(64, 64, 64), QT_TRANSLATE_NOOP("trevalo::Words", "dark grey")},
    {FaceOf(128, 128, 128), QT_TRANSLATE_NOOP("trevalo::Words", "grey")},
    {FaceOf(192, 192, 192), QT_TRANSLATE_NOOP("trevalo::Words", "light grey")},
    {FaceOf(255, 255, 255), QT_TRANSLATE_NOOP("trevalo::Words", "white")},
    {FaceOf(128, 0, 0), QT_TRANSLATE_NOOP("trevalo::Words", "dark red")},
    {FaceOf(255, 0, 0), QT_TRANSLATE_NOOP("trevalo::Words", "red")},
    {FaceOf(255, 192, 203), QT_TRANSLATE_NOOP("trevalo::Words", "pink")},
    {FaceOf(250, 128, 114), QT_TRANSLATE_NOOP("trevalo::Words", "salmon")},
    {FaceOf(139, 69, 19), QT_TRANSLATE_NOOP("trevalo::Words", "brown")},
    {FaceOf(74, 44, 20), QT_TRANSLATE_NOOP("trevalo::Words", "dark brown")},
    {FaceOf(245, 222, 179), QT_TRANSLATE_NOOP("trevalo::Words", "beige")},
    {FaceOf(255, 128, 0), QT_TRANSLATE_NOOP("trevalo::Words", "orange")},
    {FaceOf(255, 215, 0), QT_TRANSLATE_NOOP("trevalo::Words", "gold")},
    {FaceOf(255, 255, 0), QT_TRANSLATE_NOOP("trevalo::Words", "yellow")},
    {FaceOf(128, 128, 0), QT_TRANSLATE_NOOP("trevalo::Words", "olive")},
    {FaceOf(128, 255, 0), QT_TRANSLATE_NOOP("trevalo::Words", "lime")},
    {FaceOf(0, 192, 0), QT_TRANSLATE_NOOP("trevalo::Words", "green")},
    {FaceOf(0, 100, 0), QT_TRANSLATE_NOOP("trevalo::Words", "dark green")},
    {FaceOf(152, 255, 152), QT_TRANSLATE_NOOP("trevalo::Words", "mint")},
    {FaceOf(0, 128, 128), QT_TRANSLATE_NOOP("trevalo::Words", "teal")},
    {FaceOf(0, 64, 64), QT_TRANSLATE_NOOP("trevalo::Words", "dark teal")},
    {FaceOf(0, 255, 255), QT_TRANSLATE_NOOP("trevalo::Words", "cyan")},
    {FaceOf(135, 206, 235), QT_TRANSLATE_NOOP("trevalo::Words", "sky blue")},
    {FaceOf(0, 0, 255), QT_TRANSLATE_NOOP("trevalo::Words", "blue")},
    {FaceOf(0, 0, 128), QT_TRANSLATE_NOOP("trevalo::Words", "navy")},
    {FaceOf(128, 0, 128), QT_TRANSLATE_NOOP("trevalo::Words", "purple")},
    {FaceOf(143, 0, 255), QT_TRANSLATE_NOOP("trevalo::Words", "violet")},
    {FaceOf(181, 126, 220), QT_TRANSLATE_NOOP("trevalo::Words", "lavender")},
    {FaceOf(255, 0, 255), QT_TRANSLATE_NOOP("trevalo::Words", "magenta")},
};

// The colour's name, lower case, and its code: "dark teal #004040".
QString NameAndCode(FaceColor face)
{
    const NamedColor* nearest = &NamedColors[0];
    // The strict comparison keeps the earlier entry on a tie; with <= the last one would win.
    for (const NamedColor& c : NamedColors)
        if (FaceDistance(face, c.Face) < FaceDistance(face, nearest->Face)) nearest = &c;
    return QCoreApplication::translate(Context, nearest->Name) + QStringLiteral(" #") +
           QString::fromStdString(HexOf(face));
}

// Indexed by the number of the cell's shape, 0 to 5. Entries 1 to 4 match rows 0 to 3 of Coloured,
// so a new shape needs its place here and, if it can be coloured, there too.
constexpr const char* Plain[] = {
    QT_TRANSLATE_NOOP("trevalo::Words", "empty"),
    QT_TRANSLATE_NOOP("trevalo::Words", "cube"),
    QT_TRANSLATE_NOOP("trevalo::Words", "slab"),
    QT_TRANSLATE_NOOP("trevalo::Words", "ramp rising left"),
    QT_TRANSLATE_NOOP("trevalo::Words", "ramp rising right"),
    QT_TRANSLATE_NOOP("trevalo::Words", "Face Block"),
};

}  // namespace

QString ColorName(int color)
{
    // An index outside the presets gives an empty string instead of reading past the table.
    if (color < 0 || color >= ColorCount) return {};
    return QCoreApplication::translate(Context, ColorNames[static_cast<std::size_t>(color)]);
}

QString ColorName(FaceColor face)
{
    // PresetOf's result is an int, so this call picks the overload for preset numbers and does not
    // recurse.
    if (const int preset = PresetOf(face); preset >= 0) return ColorName(preset);
    QString name = NameAndCode(face);
    // Only the first letter is raised, as the text stands alone here; CellDescription calls
    // NameAndCode directly because its words fall inside a sentence.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QString CellDescription(const HoveredCell& cell, const Palette& colors)
{
    const int shape = static_cast<int>(cell.What);
    // The order of the tests counts: the colour must be present before it is dereferenced, and in
    // the palette before it is looked up on the next line. Shapes 0 and 5, empty and Face Block,
    // are never described with a colour.
    const bool coloured = cell.Color && colors.Has(*cell.Color) && shape >= 1 && shape <= 4;
    // The 0 is only a filler and may itself match a preset, so the choice below has to test
    // coloured before preset.
    const FaceColor face = coloured ? colors[*cell.Color] : 0;
    const int preset = PresetOf(face);
    QString what;
    // Shape 3 in preset 0 reads Coloured[2][0], "red ramp rising left". The same shape in #004040
    // has no ready phrase and becomes "ramp rising left, dark teal #004040".
    if (!coloured) what = QCoreApplication::translate(Context, Plain[shape]);
    else if (preset >= 0) what = QCoreApplication::translate(Context, Coloured[shape - 1][preset]);
    else
        what = QCoreApplication::translate("trevalo::Words", "%1, %2")
                   .arg(QCoreApplication::translate(Context, Plain[shape]), NameAndCode(face));
    // The description goes in last, since each arg call replaces the lowest marker left and would
    // also act on one inside text already inserted.
    return QCoreApplication::translate("trevalo::Words", "x:%1 y:%2 level %3: %4")
        .arg(cell.X)
        .arg(cell.Y)
        .arg(cell.Level)
        .arg(what);
}

// Builds the message in two lookups: the switch picks the reason's source text, then frame and
// reason are translated separately and joined.
QString ColorLinesFaultText(ColorFault fault, int line)
{
    const char* why = "";
    switch (fault) {
    case ColorFault::None: return {};
    case ColorFault::Size:
        // The limits are part of the translated text here, so a change to the allowed range means
        // editing this sentence and its translations; the palette file message below inserts
        // MaxPaletteColors instead.
        why = QT_TRANSLATE_NOOP("trevalo::Words", "the number of colours is not one from 1 to 256");
        break;
    case ColorFault::Code: why = QT_TRANSLATE_NOOP("trevalo::Words", "a colour is not written as rrggbb"); break;
    case ColorFault::Before:
        why = QT_TRANSLATE_NOOP("trevalo::Words", "a colour comes before the number of colours");
        break;
    case ColorFault::TooMany:
        why = QT_TRANSLATE_NOOP("trevalo::Words", "there are more colours than the number says");
        break;
    case ColorFault::TooFew:
        why = QT_TRANSLATE_NOOP("trevalo::Words", "there are fewer colours than the number says");
        break;
    case ColorFault::Cell:
        why = QT_TRANSLATE_NOOP("trevalo::Words", "a block's colour names no block or no colour");
        break;
    case ColorFault::Twice: why = QT_TRANSLATE_NOOP("trevalo::Words", "the number of colours is given twice"); break;
    }
    // Being static is harmless to a change of language, as this holds the source text and the
    // translation is fetched on each call.
    static const char* const Text =
        QT_TRANSLATE_NOOP("trevalo::Words", "The scene's colours could not be read: line %1: %2. Its blocks are shown "
                                            "in the preset colours nearest to them.");
    return QCoreApplication::translate(Context, Text).arg(line).arg(QCoreApplication::translate(Context, why));
}

QString PaletteFileFaultText(const PaletteFileResult& result)
{
    switch (result.Fault) {
    case PaletteFileFault::None: return {};
    case PaletteFileFault::NotTheFormat:
        return QCoreApplication::translate("trevalo::Words", "This is not a palette file of the kind its name says.");
    case PaletteFileFault::BadLine:
        return QCoreApplication::translate("trevalo::Words", "Line %1 of the palette file is not a colour.")
            .arg(result.Line);
    case PaletteFileFault::NoColors:
        return QCoreApplication::translate("trevalo::Words", "The palette file holds no colours.");
    // For this fault result.Line is put in as the number of colours found, whereas BadLine uses
    // the same field as a line number.
    case PaletteFileFault::TooMany:
        return QCoreApplication::translate("trevalo::Words",
                                           "The palette file holds %1 colours; a scene holds at most %2.")
            .arg(result.Line)
            .arg(MaxPaletteColors);
    }
    // Reached only by a value that none of the cases names; it too yields an empty string, which
    // reads as no fault.
    return {};
}

}  // namespace trevalo
