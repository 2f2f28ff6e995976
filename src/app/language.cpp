#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace trevalo {

namespace {

// Where the build puts the program's catalogues among its resources.
constexpr const char* CatalogueFolder = ":/i18n";

std::vector<std::unique_ptr<QTranslator>>& Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

}  // namespace

void UseLanguage(const QLocale& locale)
{
    for (const std::unique_ptr<QTranslator>& t : Installed()) QCoreApplication::removeTranslator(t.get());
    Installed().clear();
    // Qt's own words only where ours are there too, so that a window is never in two languages.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, "trevalo", "_", CatalogueFolder)) return;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Installed().push_back(std::move(qt));
    }
    QCoreApplication::installTranslator(own.get());
    Installed().push_back(std::move(own));
}

QStringList CatalogueLanguages()
{
    QStringList languages;
    for (const QString& name : QDir(CatalogueFolder).entryList({"trevalo_*.qm"}, QDir::Files, QDir::Name))
        languages << name.mid(8, name.size() - 8 - 3);
    return languages;
}

}  // namespace trevalo
