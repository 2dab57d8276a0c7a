/*
 * Gives a design screen "save…" and "open…" buttons and shortcuts that keep its boxes, rule set
 * and bar picks in a design file and read one back. current() gathers the screen into a
 * DesignFile, saveTo writes it, and openFrom reads one and either shows it here or hands it to the
 * hub when it belongs to another design. path_ and saved_ hold the screen's file: modified()
 * compares current() with saved_, and refreshTitle adds a "*" to the title while they differ.
 * picks_ follows each bar box's picks and is cleared when the screen designs afresh. mayLeave, set
 * as the screen's leave check, offers to save a changed file.
 */
#include "ui/design_files/design_file_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <algorithm>

#include "ui/screen/bar_box.h"
#include "ui/design_files/design_file_dialogs.h"
#include "ui/design_files/design_file_hub.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/messages.h"
#include "ui/design_files/recent_designs.h"
#include "ui/screen/rules_box.h"

namespace {

// The settings key under which the folder of the last saved or opened file is kept.
const QString kFolderKey = QStringLiteral("designFiles/folder");
const QString kSuffix = QStringLiteral(".footing");

// The folder and the title block are only read from or written to settings when the application
// has an organization name; otherwise the home folder and the file's own values are used.
bool remembers() { return !QCoreApplication::organizationName().isEmpty(); }

QString folder() {
    return remembers() ? QSettings().value(kFolderKey, QDir::homePath()).toString() : QDir::homePath();
}

// Keeps the file's directory, not the file, so the next dialog starts beside it.
void remember_folder(const QString& path) {
    if (remembers()) QSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

// Goes through UTF-16 so the path reaches the filesystem without narrowing its characters.
std::filesystem::path path_of(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The title block as the calculation sheet's fields hold it, where the
// program remembers them; else as the file had it.
void take_title_block(footing::DesignFile& file) {
    // Only a non-empty trimmed setting overwrites a field, so a blank field on the calculation
    // sheet keeps what the file (through saved_) already had.
    if (!remembers()) return;
    const QSettings settings;
    const auto field = [&](const char* key, std::string& into) {
        const QString text = settings.value(QStringLiteral("calcSheet/") + QLatin1String(key)).toString().trimmed();
        if (!text.isEmpty()) into = text.toStdString();
    };
    field("project", file.project);
    field("jobNumber", file.job);
    field("footingMark", file.mark);
    field("revision", file.revision);
    field("designedBy", file.designed_by);
    field("checkedBy", file.checked_by);
}

// Mark, title block and version are left out, so a changed title block alone never makes the
// screen count as modified.
bool same_design(const footing::DesignFile& a, const footing::DesignFile& b) {
    return a.design == b.design && a.rules == b.rules && a.inputs == b.inputs && a.bars == b.bars;
}

QString file_name(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

DesignFileControls::DesignFileControls(DesignScreen* screen, Parts parts)
    : QObject(screen), screen_(screen), parts_(std::move(parts)), picks_(parts_.bars.size(), 0) {
    setObjectName(QStringLiteral("DesignFileControls"));
    // current() and show() pair box k with input column k, so the boxes must match the design's
    // columns one for one.
    Q_ASSERT(static_cast<std::size_t>(parts_.boxes.size()) == footing::design_columns(parts_.design).size());

    // Like "calc. sheet", the buttons never take the focus: Tab and Enter go
    // through the screen's controls as before; Ctrl+S and Ctrl+O reach them.
    const auto button = [screen](const QString& caption, const QString& name, const QString& accessible,
                                 const QRect& geometry) {
        auto* b = new QPushButton(caption, screen);
        b->setObjectName(name);
        b->setGeometry(geometry);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setAccessibleName(accessible);
        fit_caption(*b);
        return b;
    };
    saveButton_ = button(QStringLiteral("save…"), QStringLiteral("SaveButton"),
                         QStringLiteral("save the design to a file"), parts_.saveGeometry);
    saveButton_->setToolTip(QStringLiteral("save the inputs, the rule set and the bars (Ctrl+S)"));
    openButton_ = button(QStringLiteral("open…"), QStringLiteral("OpenButton"),
                         QStringLiteral("open a design file"), parts_.openGeometry);
    openButton_->setToolTip(QStringLiteral("open a saved design (Ctrl+O)"));
    connect(saveButton_, &QPushButton::clicked, this, &DesignFileControls::save);
    connect(openButton_, &QPushButton::clicked, this, &DesignFileControls::open);
    // The shortcuts belong to the screen, so they work while the buttons themselves never take the
    // focus.
    connect(new QShortcut(QKeySequence::Save, screen), &QShortcut::activated, this, &DesignFileControls::save);
    connect(new QShortcut(QKeySequence::Open, screen), &QShortcut::activated, this, &DesignFileControls::open);

    // Each edit or tick re-evaluates the title, so the "*" appears and disappears as the boxes
    // change.
    for (QWidget* box : parts_.boxes) {
        if (auto* text = qobject_cast<QLineEdit*>(box))
            connect(text, &QLineEdit::textChanged, this, &DesignFileControls::refreshTitle);
        else if (auto* tick = qobject_cast<QCheckBox*>(box))
            connect(tick, &QCheckBox::toggled, this, &DesignFileControls::refreshTitle);
    }
    // A design or other rules show the bars afresh: earlier picks no longer show.
    connect(parts_.designButton, &QAbstractButton::clicked, this, &DesignFileControls::forgetBarPicks);
    connect(parts_.rules, &RulesBox::rulesChanged, this, &DesignFileControls::forgetBarPicks);
    // k is captured by value so each box's pick lands at its own index in picks_.
    for (int k = 0; k < parts_.bars.size(); ++k)
        connect(parts_.bars[k], &BarBox::picked, this, [this, k](int position) { barPicked(k, position); });
    screen->setLeaveCheck([this] { return mayLeave(); });
}

// Relies on the object name set in the constructor and looks only at the screen's direct children.
DesignFileControls* DesignFileControls::of(QWidget* screen) {
    return screen ? screen->findChild<DesignFileControls*>(QStringLiteral("DesignFileControls"),
                                                           Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QString DesignFileControls::formOf(footing::DesignKind design) {
    const std::string_view form = footing::cli::catalogue_entry(design).form;
    return QString::fromLatin1(form.data(), static_cast<qsizetype>(form.size()));
}

footing::DesignFile DesignFileControls::current() const {
    // Starting from the saved file carries over its mark, title block, version and defaulted
    // inputs; before any save or open they are the defaults.
    footing::DesignFile file = saved_.value_or(footing::DesignFile{});
    file.design = parts_.design;
    file.rules = parts_.rules->ruleSet();
    // Picks that are all 0 become an empty list, the file's "no pick at all": {0, 16, 0} is kept
    // as it is, {0, 0} is saved as {}.
    file.bars = std::any_of(picks_.begin(), picks_.end(), [](int d) { return d != 0; }) ? picks_ : std::vector<int>{};
    file.inputs.clear();
    for (QWidget* box : parts_.boxes) {
        if (auto* text = qobject_cast<QLineEdit*>(box))
            file.inputs.push_back(text->text().toStdString());
        else
            file.inputs.emplace_back(qobject_cast<QCheckBox*>(box)->isChecked() ? "yes" : "no");
    }
    return file;
}

// With no saved file the screen is never modified.
bool DesignFileControls::modified() const { return saved_ && !same_design(current(), *saved_); }

bool DesignFileControls::mayLeave() {
    // Nothing to ask when the screen has no file yet or still matches it.
    if (path_.isEmpty() || !modified()) return true;
    switch (messages().askToSave(screen_, QStringLiteral("Save changes to %1?").arg(file_name(path_)))) {
        case Messages::SaveAnswer::Save: return saveTo(path_);
        case Messages::SaveAnswer::Discard: return true;
        case Messages::SaveAnswer::Cancel: return false;
    }
    // Any answer outside the three is treated as Cancel, so the screen stays.
    return false;
}

bool DesignFileControls::saveTo(const QString& path) {
    footing::DesignFile file = current();
    take_title_block(file);
    const QString name = file_name(path);
    // The boxes are checked before anything is written, so a box the file cannot hold leaves the
    // disk untouched.
    if (const std::optional<footing::DesignFileError> refused = footing::check_design_inputs(file)) {
        messages().critical(screen_, QStringLiteral("%1 was not saved: the box %2")
                                         .arg(name, QString::fromStdString(refused->column + ": " + refused->reason)));
        return false;
    }
    if (const std::optional<std::string> failed = footing::write_design_file(path_of(path), file)) {
        messages().critical(screen_,
                            QStringLiteral("%1 was not saved: %2").arg(name, QString::fromStdString(*failed)));
        return false;
    }
    // The screen's file and saved copy change only after a successful write, so a failure leaves
    // them as they were.
    path_ = path;
    saved_ = file;
    remember_design(path);
    remember_folder(path);
    refreshTitle();
    return true;
}

bool DesignFileControls::openFrom(const QString& path) {
    const footing::DesignFileRead read = footing::read_design_file(path_of(path));
    if (const auto* fault = std::get_if<footing::DesignFileError>(&read)) {
        messages().critical(screen_, QStringLiteral("%1 cannot be opened: %2")
                                         .arg(file_name(path), QString::fromStdString(fault->message())));
        return false;
    }
    const footing::DesignFile& file = std::get<footing::DesignFile>(read);
    remember_folder(path);
    // A file of another design goes to the hub to open in that design's screen; this still counts
    // as opened, though this screen is unchanged.
    if (file.design != parts_.design) {
        emit design_file_hub().openRequested(path, screen_);
        return true;
    }
    show(file, path);
    return true;
}

void DesignFileControls::show(const footing::DesignFile& file, const QString& path) {
    // The rules first: a change forgets the shown design, which follows anyway.
    parts_.rules->setRuleSet(file.rules);
    // The tick as the user would click it (it writes into the side box),
    // then the texts as typed.
    for (int k = 0; k < parts_.boxes.size(); ++k) {
        // The file's inputs follow the same column order as the boxes.
        const std::string& value = file.inputs.at(static_cast<std::size_t>(k));
        if (auto* tick = qobject_cast<QCheckBox*>(parts_.boxes[k])) {
            // A click toggles the box, so it is clicked only when its state differs from the
            // file's.
            if (tick->isChecked() != (value == "yes")) tick->click();
        }
    }
    // The texts are set after the ticks so the file's text wins over whatever a tick wrote into
    // its side box.
    for (int k = 0; k < parts_.boxes.size(); ++k)
        if (auto* text = qobject_cast<QLineEdit*>(parts_.boxes[k]))
            text->setText(QString::fromStdString(file.inputs.at(static_cast<std::size_t>(k))));
    // Designs as if "design" were pressed; that click also clears picks_, so the file's bar picks
    // are applied after it.
    parts_.designButton->click();
    // The bar picks of the file, as the user made them after that design.
    const std::vector<int> diameters = footing::bar_diameters();
    // Picks beyond either list are ignored, and a 0 or a diameter the boxes do not offer leaves
    // that box as the design set it.
    for (std::size_t k = 0; k < file.bars.size() && k < static_cast<std::size_t>(parts_.bars.size()); ++k) {
        const auto found = std::find(diameters.begin(), diameters.end(), file.bars[k]);
        if (found == diameters.end()) continue;
        const int position = static_cast<int>(found - diameters.begin());
        BarBox* box = parts_.bars[static_cast<int>(k)];
        box->setCurrentIndex(position);
        // Emitting activated makes the pick look as if the user had chosen it in the box.
        emit box->activated(position);
    }
    path_ = path;
    // The file as read; a box the design corrects on the way shows the "*".
    // The bars as the screen holds them ("- - - -" is no pick).
    saved_ = file;
    // The bars are taken as the screen now holds them, so a pick that could not be applied does
    // not count as a change.
    saved_->bars = current().bars;
    remember_design(path);
    refreshTitle();
    // An older file designs with defaults the user never typed: say which.
    if (const std::string note = footing::older_file_note(file); !note.empty())
        messages().information(screen_, QStringLiteral("older design file"),
                               QStringLiteral("%1: %2").arg(file_name(path), QString::fromStdString(note)));
}

void DesignFileControls::save() {
    // Once the screen has a file, saving goes straight to it; only the first save asks for a name.
    QString path = path_;
    if (path.isEmpty()) {
        path = design_file_dialogs().saveFileName(
            screen_, QDir(folder()).filePath(QString::fromLatin1(footing::design_id(parts_.design)) + kSuffix));
        if (path.isEmpty()) return;
        // The suffix is added only to a name with none: "F7" becomes "F7.footing", while "F7.csv"
        // is kept as typed.
        if (!path.endsWith(kSuffix, Qt::CaseInsensitive) && QFileInfo(path).suffix().isEmpty()) path += kSuffix;
    }
    saveTo(path);
}

void DesignFileControls::open() {
    // A changed file is offered for saving before the dialog; Cancel stops the open.
    if (!mayLeave()) return;
    const QString path = design_file_dialogs().openFileName(
        screen_, path_.isEmpty() ? folder() : QFileInfo(path_).absolutePath());
    if (!path.isEmpty()) openFrom(path);
}

void DesignFileControls::barPicked(int box, int position) {
    const std::vector<int> diameters = footing::bar_diameters();
    // A position outside the catalogue, such as -1 for no selection, leaves the pick unchanged.
    if (position < 0 || position >= static_cast<int>(diameters.size())) return;
    picks_[static_cast<std::size_t>(box)] = diameters[static_cast<std::size_t>(position)];
    refreshTitle();
}

void DesignFileControls::forgetBarPicks() {
    // Every box goes back to 0, so a save right after a new design holds no bars.
    std::fill(picks_.begin(), picks_.end(), 0);
    refreshTitle();
}

void DesignFileControls::refreshTitle() {
    // The title names no file until the screen has one.
    if (path_.isEmpty()) return;
    screen_->setTitleFile(file_name(path_) + (modified() ? QStringLiteral("*") : QString()));
}
