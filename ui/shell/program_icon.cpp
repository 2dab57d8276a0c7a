/*
 * Supplies the program icon through an icon engine that indexes the files in the :/icons resource
 * folder by their numeric base name, taken as the side in pixels. Each request is served from the
 * smallest file at least that large, or else from the largest file. That file is loaded once, kept
 * per source side, and scaled to the requested side.
 */
#include "ui/shell/program_icon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <map>

namespace {

class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() {
        QDirIterator files(QStringLiteral(":/icons"), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            // A base name that is not a number gives 0 and is skipped, as are negative sides; two
            // files with the same side keep the one listed later.
            const int side = QFileInfo(path).baseName().toInt();
            if (side > 0) files_[side] = path;
        }
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, path] : files_) sizes << QSize(side, side);
        return sizes;
    }

    bool isNull() override { return files_.empty(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A non-square request is answered with a square of its shorter side.
        const int side = std::min(size.width(), size.height());
        return files_.empty() ? QSize() : QSize(side, side);
    }

    // The smallest picture at least as large as asked, scaled down to it.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty() || size.isEmpty()) return QPixmap();
        const int side = std::min(size.width(), size.height());
        // With files of 16, 32 and 64: a request for 24 takes 32 and scales it down, and a request
        // for 100 finds nothing, falls back to 64 and scales it up.
        auto source = files_.lower_bound(side);
        if (source == files_.end()) source = std::prev(files_.end());
        QPixmap& picture = pictures_[source->first];
        if (picture.isNull()) picture = QPixmap(source->second, "PNG");
        if (source->first == side) return picture;
        return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    std::map<int, QString> files_;     // by side, pixels
    std::map<int, QPixmap> pictures_;  // read so far
};

}  // namespace

QIcon program_icon() { return QIcon(new ProgramIconEngine); }
