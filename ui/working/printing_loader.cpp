// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/working/printing_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace halvorix::ui {

namespace {

// The module's folder among the folders Qt looks for plugins in, as the tests give it.
constexpr char kPluginFolder[] = "halvorix";

// Where the module may be, first where the package installs it: HALVORIX_PRINT_MODULE_FROM_PROGRAM
// leads there from the program's folder, installed as in the build tree.
QStringList ModuleFolders() {
    QStringList folders{
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QString::fromUtf8(HALVORIX_PRINT_MODULE_FROM_PROGRAM)))};
    for (const QString& pluginFolder : QCoreApplication::libraryPaths()) {
        folders.append(QDir(pluginFolder).filePath(QString::fromLatin1(kPluginFolder)));
    }
    return folders;
}

// The module in the first of the folders that holds it, or none.
QString FoundModule(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return QString();
}

LoadedPrinting Load(QPluginLoader& loader) {
    const QString fileName = QString::fromUtf8(HALVORIX_PRINT_MODULE_FILE);
    const QStringList folders = ModuleFolders();
    const QString path = FoundModule(fileName, folders);
    if (path.isEmpty()) {
        return LoadedPrinting{nullptr, QStringLiteral("no %1 in %2")
                                           .arg(fileName, QDir::toNativeSeparators(
                                                              folders.join(QStringLiteral(", "))))};
    }
    loader.setFileName(path);
    QObject* const module = loader.instance();
    if (module == nullptr) {
        return LoadedPrinting{nullptr, loader.errorString()};
    }
    auto* const printing = qobject_cast<Printing*>(module);
    if (printing == nullptr) {
        return LoadedPrinting{nullptr, QStringLiteral("%1 is not the program's printing module")
                                           .arg(QDir::toNativeSeparators(path))};
    }
    return LoadedPrinting{printing, QString()};
}

} // namespace

const LoadedPrinting& LoadPrinting() {
    // The loader lives for the run, and the module stays loaded with it.
    static QPluginLoader loader;
    static const LoadedPrinting loaded = Load(loader);
    return loaded;
}

} // namespace halvorix::ui
