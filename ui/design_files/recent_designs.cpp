/*
 * Keeps the recent-design list in QSettings under one key, and reads or writes it only when the
 * application has an organisation name.
 */
#include "ui/design_files/recent_designs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("recentDesigns");

bool remembers() { return !QCoreApplication::organizationName().isEmpty(); }

void store(const QStringList& list) {
    if (remembers()) QSettings().setValue(kKey, list);
}

}  // namespace

QStringList recent_designs() {
    if (!remembers()) return {};
    QStringList list = QSettings().value(kKey).toStringList();
    // Empty entries go before the cut to kRecentDesignsKept, so they never take one of its places.
    list.removeAll(QString());
    return list.mid(0, kRecentDesignsKept);
}

void remember_design(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recent_designs();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kRecentDesignsKept));
}

QStringList drop_missing_designs() {
    QStringList kept, dropped;
    for (const QString& path : recent_designs()) (QFileInfo(path).isFile() ? kept : dropped) << path;
    // The settings are written only when some file went missing.
    if (!dropped.isEmpty()) store(kept);
    return dropped;
}
