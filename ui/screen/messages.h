#pragma once
// Every message box of the program goes through this one interface, so tests
// can record messages instead of blocking on a modal box.
#include <QList>
#include <QString>

#include "ui/screen/seam.h"

class QWidget;

class Messages {
public:
    virtual ~Messages() = default;
    // Modal box titled "error" with the critical icon and one OK button.
    virtual void critical(QWidget* parent, const QString& prompt) = 0;
    // Modal box with the information icon and one OK button.
    virtual void information(QWidget* parent, const QString& title, const QString& prompt) = 0;

    // Modal question with Save, Discard and Cancel ("Save changes to F7.footing?").
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual SaveAnswer askToSave(QWidget* parent, const QString& prompt) = 0;
};

inline const QString kErrorTitle = QStringLiteral("error");
// The title of the question asked before unsaved changes are left.
inline const QString kUnsavedTitle = QStringLiteral("unsaved changes");

// The messages in use: QMessageBox unless replaced.
Messages& messages();

// Installs other messages and returns the previous ones; nullptr restores
// the QMessageBox implementation. The caller keeps ownership.
Messages* replace_messages(Messages* replacement);

// Shows real modal QMessageBoxes.
class MessageBoxMessages : public Messages {
public:
    void critical(QWidget* parent, const QString& prompt) override;
    void information(QWidget* parent, const QString& title, const QString& prompt) override;
    SaveAnswer askToSave(QWidget* parent, const QString& prompt) override;
};

// Records every message and returns at once, as if OK had been pressed.
class RecordedMessages : public Messages {
public:
    enum class Kind { Critical, Information, Question };
    struct Entry {
        Kind kind;
        QString title;
        QString prompt;
        bool operator==(const Entry&) const = default;
    };

    void critical(QWidget* parent, const QString& prompt) override;
    void information(QWidget* parent, const QString& title, const QString& prompt) override;
    // Recorded with the window's title; answers `saveAnswer`.
    SaveAnswer askToSave(QWidget* parent, const QString& prompt) override;

    QList<Entry> entries;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
};

// Replaces the messages for the lifetime of the guard.
using ScopedMessages = ScopedReplacement<Messages, replace_messages>;
