/*
 * Shows the calculation sheet of the last run in a non-modal window, with a title block whose six
 * fields are kept in QSettings. It prints the sheet or saves it as PDF, HTML or DXF. setSheet,
 * setSketch and setStale store their part and redraw through showSheet. showSheet renders the HTML
 * of shownSheet, which is a copy of the stored sheet with the current field texts applied.
 * SheetView hands the sketch and drawing pictures to the HTML by their fixed names. Every export
 * calls shownSheet again, so it carries the field texts as they stand.
 */
#include "ui/screen/calc_sheet_window.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <filesystem>

#include "drawing/drawing_files.h"
#include "drawing_qt/paint_drawing.h"
#include "sheet/sheet_html.h"
#include "ui/screen/messages.h"
#include "ui/screen/sheet_dialogs.h"
#include "ui/sketches/widget_sketch.h"

namespace {

// Settings keys: what the user typed, and the folder last saved to.
const QString kGroup = QStringLiteral("calcSheet/");
const QString kFolderKey = kGroup + QStringLiteral("folder");

// The name under which the viewer finds the sketch's picture.
const QString kSketchName = QStringLiteral("sheet-sketch.png");
// The same for the picture of the run's drawing (the viewer shows no inline SVG).
const QString kDrawingName = QStringLiteral("sheet-drawing.png");
// The drawing's picture in the viewer, in pixels: an A4 page's content at screen size.
constexpr int kDrawingPictureWidth = 680;
constexpr int kDrawingPictureHeight = 940;

// The run's drawing painted on white at the viewer's size.
QImage drawing_picture(const footing::Drawing& drawing, qreal pixelRatio) {
    // The image is sized in device pixels and marked with the ratio, so the painter works in 680 ×
    // 940 logical units. At ratio 2 the image holds 1360 × 1880 pixels.
    QImage image(QSize(kDrawingPictureWidth, kDrawingPictureHeight) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    footing::paint_drawing(painter, drawing, QRectF(0, 0, kDrawingPictureWidth, kDrawingPictureHeight));
    return image;
}

// A saved page carries the sketch at twice its size, sharp on high-DPI screens.
constexpr qreal kSavedImageScale = 2;

std::string text_of(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

// A file name from a title: no characters a file system refuses.
QString file_name(QString title) {
    // Example: "F1/A: B" becomes "F1-A- B". Control characters below 32 also become dashes.
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : title)
        if (kRefused.contains(c) || c.unicode() < 32) c = QLatin1Char('-');
    // Only whitespace at the ends is trimmed, so an empty title gives an empty name.
    return title.trimmed();
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit. A failed open or a short write stops before
    // commit and leaves an existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

// The viewer of the sheet's HTML; it hands over the sketch's picture itself.
class SheetView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QImage sketch;
    QImage drawing;

    // Only the two fixed names are served from memory; any other resource goes to QTextBrowser.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource && name == QUrl(kSketchName)) return sketch;
        if (type == QTextDocument::ImageResource && name == QUrl(kDrawingName)) return drawing;
        return QTextBrowser::loadResource(type, name);
    }
};

CalcSheetWindow::CalcSheetWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CalcSheet"));
    setWindowTitle(QStringLiteral("calc. sheet"));
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(860, 900);

    // The title block's fields in two columns, each kept under its own key.
    auto* fields = new QGridLayout;
    // The name serves as both the object name and the settings key. Column c puts the label in
    // grid column 2c and the field in 2c + 1, e.g. job no. in columns 2 and 3.
    const auto place = [this, fields](QLineEdit*& field, const QString& caption, const QString& name, int row,
                                      int column) {
        field = addField(caption, name, name);
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        fields->addWidget(label, row, 2 * column);
        fields->addWidget(field, row, 2 * column + 1);
    };
    place(project_, QStringLiteral("project"), QStringLiteral("project"), 0, 0);
    place(jobNumber_, QStringLiteral("job no."), QStringLiteral("jobNumber"), 0, 1);
    place(footingMark_, QStringLiteral("footing mark"), QStringLiteral("footingMark"), 1, 0);
    place(revision_, QStringLiteral("revision"), QStringLiteral("revision"), 1, 1);
    place(designedBy_, QStringLiteral("designed by"), QStringLiteral("designedBy"), 2, 0);
    place(checkedBy_, QStringLiteral("checked by"), QStringLiteral("checkedBy"), 2, 1);
    // The field columns 1 and 3 share the extra width two to one.
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);

    const auto button = [this](const QString& caption, const QString& name, void (CalcSheetWindow::*action)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Not auto-default, so Enter in a title field presses none of the buttons.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    printButton_ = button(QStringLiteral("print…"), QStringLiteral("printButton"), &CalcSheetWindow::print);
    savePdfButton_ = button(QStringLiteral("save PDF…"), QStringLiteral("savePdfButton"), &CalcSheetWindow::savePdf);
    saveHtmlButton_ =
        button(QStringLiteral("save HTML…"), QStringLiteral("saveHtmlButton"), &CalcSheetWindow::saveHtml);
    saveDxfButton_ = button(QStringLiteral("save DXF…"), QStringLiteral("saveDxfButton"), &CalcSheetWindow::saveDxf);
    saveDxfButton_->setAccessibleDescription(QStringLiteral("the plan and section of the design as a CAD drawing"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(savePdfButton_);
    buttons->addWidget(saveHtmlButton_);
    buttons->addWidget(saveDxfButton_);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addSpacing(24);
    top->addLayout(buttons);

    view_ = new SheetView(this);
    view_->setObjectName(QStringLiteral("sheetView"));
    // A clicked link leaves the sheet in the view.
    view_->setOpenLinks(false);

    staleNote_ = new QLabel(
        QStringLiteral("This is the sheet of the last design: the inputs have changed since. Press design for a sheet "
                       "of the inputs as they stand."),
        this);
    staleNote_->setObjectName(QStringLiteral("StaleNote"));
    staleNote_->setTextFormat(Qt::PlainText);
    staleNote_->setWordWrap(true);
    staleNote_->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #5a4500; padding: 4px; }"));
    // Hidden until showSheet finds a stale sheet.
    staleNote_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(staleNote_);
    layout->addWidget(view_, 1);
    // Called last because it touches the buttons and the view. With no sheet it disables the
    // exports and shows "No design yet."
    showSheet();
}

QLineEdit* CalcSheetWindow::addField(const QString& caption, const QString& objectName, const QString& key) {
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setPlaceholderText(caption);
    // textEdited fires only for the user's edits, not for setText, so loading the saved text here
    // neither writes it back nor redraws.
    field->setText(QSettings().value(kGroup + key).toString());
    connect(field, &QLineEdit::textEdited, this, [this, key](const QString& text) {
        QSettings().setValue(kGroup + key, text);
        showSheet();
    });
    return field;
}

// A new sheet is never stale, and the sketch picture is taken again at the view's current pixel
// ratio.
void CalcSheetWindow::setSheet(footing::Sheet sheet) {
    sheet_ = std::move(sheet);
    stale_ = false;
    takeSketch();
    showSheet();
}

void CalcSheetWindow::setStale(bool stale) {
    stale_ = stale;
    showSheet();
}

void CalcSheetWindow::setSketch(SheetSketch sketch) {
    sketch_ = std::move(sketch);
    takeSketch();
    showSheet();
}

// The screen has drawn its last design; pixel for pixel with the screen, the
// hatches stay crisp.
void CalcSheetWindow::takeSketch() { view_->sketch = sketch_image(sketch_, view_->devicePixelRatioF()); }

std::optional<footing::Sheet> CalcSheetWindow::shownSheet() const {
    if (!sheet_) return std::nullopt;
    // A copy, so the stored sheet never holds the field texts and each edit applies them afresh.
    footing::Sheet sheet = *sheet_;
    sheet.apply({text_of(project_), text_of(jobNumber_), text_of(footingMark_), text_of(designedBy_),
                 text_of(checkedBy_), text_of(revision_), {}});
    return sheet;
}

void CalcSheetWindow::showSheet() {
    const std::optional<footing::Sheet> sheet = shownSheet();
    // Print, PDF and HTML need only a sheet; DXF also needs a non-empty drawing.
    for (QPushButton* b : {printButton_, savePdfButton_, saveHtmlButton_}) b->setEnabled(sheet.has_value());
    // A stopped run has no drawing.
    saveDxfButton_->setEnabled(sheet && !sheet->drawing.empty());
    // With no sheet, the stale note and the window title stay as they were.
    if (!sheet) {
        view_->setPlainText(QStringLiteral("No design yet."));
        return;
    }
    staleNote_->setVisible(stale_);
    setWindowTitle(QStringLiteral("calc. sheet — ") + QString::fromStdString(sheet->title.design) +
                   (stale_ ? QStringLiteral(" (last design)") : QString()));
    footing::HtmlFigure figure;
    // The drawing, when there is one, wins over the sketch; with neither, the sheet has no figure.
    // The drawing picture is repainted on every call, and so on each keystroke in a field.
    if (!sheet->drawing.empty()) {
        view_->drawing = drawing_picture(sheet->drawing, view_->devicePixelRatioF());
        figure = {kDrawingName.toStdString(), kDrawingPictureWidth, kDrawingPictureHeight, true};
    } else if (!view_->sketch.isNull()) {
        figure = {kSketchName.toStdString(), qRound(sketch_.size.width()), qRound(sketch_.size.height())};
    }
    // setHtml replaces the document and so moves the view to the top. Putting the old position
    // back keeps the reader's place while a field is edited.
    const int scrolled = view_->verticalScrollBar()->value();
    view_->setHtml(QString::fromStdString(footing::render_html(*sheet, figure)));
    view_->verticalScrollBar()->setValue(scrolled);
}

QString CalcSheetWindow::suggestedPath(const QString& suffix) const {
    // Example: mark "F1" and design title T give "F1 T.pdf" in the last folder saved to, or in the
    // home folder before any save.
    QString title = QString::fromStdString(sheet_ ? sheet_->title.design : std::string());
    if (!footingMark_->text().trimmed().isEmpty()) title = footingMark_->text().trimmed() + QStringLiteral(" ") + title;
    const QString folder = QSettings().value(kFolderKey, QDir::homePath()).toString();
    return QDir(folder).filePath(file_name(title) + suffix);
}

QString CalcSheetWindow::askPath(const QString& caption, const QString& suffix, const QString& filter) {
    QString path = sheet_dialogs().saveFileName(this, caption, suggestedPath(suffix), filter);
    // A cancelled dialog gives an empty path, and every caller takes that as a stop.
    if (path.isEmpty()) return path;
    // The suffix is added only to a name with no suffix at all, so "sheet.v2" keeps its own.
    if (QFileInfo(path).suffix().isEmpty()) path += suffix;
    // The folder is remembered even if the write then fails.
    QSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void CalcSheetWindow::print() {
    const std::optional<footing::Sheet> sheet = shownSheet();
    if (!sheet) return;
    QPrinter printer(QPrinter::HighResolution);
    set_sheet_page(printer);
    printer.setDocName(QString::fromStdString(footing::sheet_heading(*sheet)));
    // A cancelled printer dialog prints nothing.
    if (!sheet_dialogs().setUpPrinter(this, printer)) return;
    // A zero from paint_sheet is reported as a failure.
    if (paint_sheet(*sheet, printer, sketch_) == 0)
        messages().critical(this, QStringLiteral("the sheet could not be printed"));
}

void CalcSheetWindow::savePdf() {
    const std::optional<footing::Sheet> sheet = shownSheet();
    if (!sheet) return;
    const QString path = askPath(QStringLiteral("save PDF"), QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (!write_sheet_pdf(*sheet, path, sketch_))
        messages().critical(this, QStringLiteral("the sheet could not be written to ") + QDir::toNativeSeparators(path));
}

void CalcSheetWindow::saveDxf() {
    const std::optional<footing::Sheet> sheet = shownSheet();
    if (!sheet || sheet->drawing.empty()) return;
    const QString path = askPath(QStringLiteral("save DXF"), QStringLiteral(".dxf"), QStringLiteral("DXF (*.dxf)"));
    if (path.isEmpty()) return;
    if (!footing::write_dxf(sheet->drawing, std::filesystem::path(path.toStdString())))
        messages().critical(this, QStringLiteral("the drawing could not be written to ") +
                                      QDir::toNativeSeparators(path));
}

void CalcSheetWindow::saveHtml() {
    const std::optional<footing::Sheet> sheet = shownSheet();
    if (!sheet) return;
    const QString path =
        askPath(QStringLiteral("save HTML"), QStringLiteral(".html"), QStringLiteral("HTML (*.html *.htm)"));
    if (path.isEmpty()) return;
    // The sketch goes into the file itself, so the page can be mailed alone.
    footing::HtmlFigure figure;
    // The image has twice the sketch's size in pixels but is declared below at the sketch's own
    // size, so it stays sharp when shown.
    const QImage image = sketch_image(sketch_, kSavedImageScale);
    if (!image.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The picture is written into the page as a base64 data URI, so the file needs no image
        // beside it.
        figure = {"data:image/png;base64," + png.toBase64().toStdString(), qRound(sketch_.size.width()),
                  qRound(sketch_.size.height())};
    }
    // Unlike the viewer, the saved page carries only the sketch, never the drawing's picture.
    const std::string html = footing::render_html(*sheet, figure);
    // Written through write_file, so a failure leaves any earlier file whole.
    if (!write_file(path, QByteArray::fromStdString(html)))
        messages().critical(this, QStringLiteral("the sheet could not be written to ") + QDir::toNativeSeparators(path));
}
