#pragma once
// The design files last saved or opened, newest first, at most eight,
// remembered between runs. Only a program with an organisation name keeps
// them (a test host that sets none leaves no trace and sees none).
#include <QString>
#include <QStringList>

inline constexpr int kRecentDesignsKept = 8;

// The list as remembered.
QStringList recent_designs();
// Puts `path` (made absolute) first; an older entry of the same file goes,
// and the ninth falls off.
void remember_design(const QString& path);
// Drops the files that no longer exist and returns them.
QStringList drop_missing_designs();
