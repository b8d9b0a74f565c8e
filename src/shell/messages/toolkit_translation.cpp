#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace shell {

namespace {

const QString translator_name = QStringLiteral("toolkit_translation_zh_CN");

}  // namespace

QString toolkit_translation_folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool load_toolkit_translation(const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) return false;
    // One such translation in force at a time: a new load takes the place of the one before.
    delete application->findChild<QTranslator*>(translator_name, Qt::FindDirectChildrenOnly);
    translator->setObjectName(translator_name);
    translator->setParent(application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace shell
