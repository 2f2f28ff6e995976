/*
 * Rounds the scale factors in Qt's environment variables: a variable that is set is split at
 * semicolons, its numbers are rounded one by one, and the result is written back.
 */
#include "app/scale.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace trevalo {

namespace {

QByteArray WholeFactor(const QByteArray& factor)
{
    bool ok = false;
    const double value = factor.toDouble(&ok);
    // Zero, negative and infinite values pass through unchanged too; 0.3 rounds to 0 and is raised
    // to 1.
    if (!ok || !std::isfinite(value) || value <= 0) return factor;
    // Halves go up, as Qt's rounding of the screen's own factor does.
    return QByteArray::number(std::max(1.0, std::floor(value + 0.5)), 'f', 0);
}

}  // namespace

QByteArray WholeScaleFactors(const QByteArray& value)
{
    QList<QByteArray> parts = value.split(';');
    for (QByteArray& part : parts) {
        const qsizetype equals = part.indexOf('=');
        // "DP-1=1.25" keeps its "DP-1=" and becomes "DP-1=1".
        part = equals < 0 ? WholeFactor(part) : part.left(equals + 1) + WholeFactor(part.mid(equals + 1));
    }
    return parts.join(';');
}

void UseWholeScaleFactors()
{
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name)) qputenv(name, WholeScaleFactors(qgetenv(name)));
}

}  // namespace trevalo
