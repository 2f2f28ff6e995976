/*
 * Turns colour numbers and hovered cells into text in the user's language. The tables hold the
 * English phrases, marked for the translation tools, and each call picks one by index and
 * translates it then, so a translator installed later takes effect at the next call. The order of
 * the table entries is therefore part of the code.
 */
#include "app/words.h"

#include <QCoreApplication>
#include <array>

namespace trevalo {

namespace {

// Must equal the context spelled out in the QT_TRANSLATE_NOOP marks, or the lookups miss and the
// English text comes back.
constexpr const char* Context = "trevalo::Words";

// Same colour order as the columns of Coloured, so one colour number serves both.
constexpr std::array<const char*, ColorCount> ColorNames = {
    QT_TRANSLATE_NOOP("trevalo::Words", "Red"),   QT_TRANSLATE_NOOP("trevalo::Words", "Orange"),
    QT_TRANSLATE_NOOP("trevalo::Words", "Blue"),  QT_TRANSLATE_NOOP("trevalo::Words", "Green"),
    QT_TRANSLATE_NOOP("trevalo::Words", "White"), QT_TRANSLATE_NOOP("trevalo::Words", "Black"),
};

// Each shape in each colour as one phrase, so that each language can agree the colour with the shape.
constexpr const char* Coloured[4][ColorCount] = {
    {QT_TRANSLATE_NOOP("trevalo::Words", "red cube"), QT_TRANSLATE_NOOP("trevalo::Words", "orange cube"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue cube"), QT_TRANSLATE_NOOP("trevalo::Words", "green cube"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white cube"), QT_TRANSLATE_NOOP("trevalo::Words", "black cube")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red slab"), QT_TRANSLATE_NOOP("trevalo::Words", "orange slab"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue slab"), QT_TRANSLATE_NOOP("trevalo::Words", "green slab"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white slab"), QT_TRANSLATE_NOOP("trevalo::Words", "black slab")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "orange ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "green ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white ramp rising left"),
     QT_TRANSLATE_NOOP("trevalo::Words", "black ramp rising left")},
    {QT_TRANSLATE_NOOP("trevalo::Words", "red ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "orange ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "blue ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "green ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "white ramp rising right"),
     QT_TRANSLATE_NOOP("trevalo::Words", "black ramp rising right")},
};

// Indexed by the cell's What from 0; entries 1 to 4 are the rows of Coloured, shifted by one for
// "empty".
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
    // A number outside the table gives an empty string.
    if (color < 0 || color >= ColorCount) return {};
    return QCoreApplication::translate(Context, ColorNames[static_cast<std::size_t>(color)]);
}

QString CellDescription(const HoveredCell& cell)
{
    const int shape = static_cast<int>(cell.What);
    // With What 3 and colour 2 this picks Coloured[2][2], "blue ramp rising left"; without a
    // colour, Plain[3], "ramp rising left". Neither What nor the colour is range-checked here, so
    // both must fit the tables.
    const bool coloured = cell.Color && shape >= 1 && shape <= 4;
    const char* what = coloured ? Coloured[shape - 1][*cell.Color] : Plain[shape];
    // The numbered places let a translation reorder the parts. The phrase is filled in last, so
    // nothing in it can be taken for a place still to fill.
    return QCoreApplication::translate("trevalo::Words", "x:%1 y:%2 level %3: %4")
        .arg(cell.X)
        .arg(cell.Y)
        .arg(cell.Level)
        .arg(QCoreApplication::translate(Context, what));
}

}  // namespace trevalo
