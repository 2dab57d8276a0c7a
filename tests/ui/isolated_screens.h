#pragma once
// What the tests of the three isolated-footing screens share: a table row
// per screen, a driver of each, and the texts a reset writes back.
#include <QTest>

#include "test_support.h"
#include "ui/isolated/axial_footing_screen.h"
#include "ui/isolated/moment_footing_screen.h"

// One row per screen: Form11 (axial load), Form12 and Form13 (load and moment).
inline void addForms() {
    QTest::addColumn<QString>("form");
    for (const char* form : {"Form11", "Form12", "Form13"}) QTest::newRow(form) << QString::fromLatin1(form);
}

// Runs `check` on a fresh, shown screen of `form`, driven as a user does
// through a `Driver` (ScreenDriver or a test's own).
template <template <class...> class Driver = ScreenDriver, class Check>
void withScreen(const QString& form, Check&& check) {
    if (form == u"Form11") {
        Driver<AxialFootingScreen> driver;
        check(driver);
    } else {
        Driver<MomentFootingScreen> driver(form == u"Form12" ? MomentFootingKind::UniformStress
                                                             : MomentFootingKind::NonUniformStress);
        check(driver);
    }
}

// Form11's result labels as a reset or a caption restore leaves them.
inline const LabelText kAxialCaptions[] = {
    {"Label19", "As"}, {"Label21", "bars/m"}, {"Label20", "bars/L"}, {"Label22", "bars/B"},
    {"Label32", "check of shear"}, {"Label33", "check of punch"}, {"Label34", "check of bearing"},
    {"Label35", "Required PC"}, {"Label36", "Required RC"}, {"Label37", "Required steel"},
    {"Label28", "L1"}, {"Label27", "L"}, {"Label25", "B1"}, {"Label26", "B"},
    {"Label42", ""}, {"Label50", ""},
};

// What a bar pick on Form12 or Form13 without a completed design writes back.
inline const LabelText kMomentResultCaptions[] = {
    {"Label19", "As"}, {"Label21", "bars/m"}, {"Label20", "bars/L"}, {"Label22", "bars/B"},
    {"Label32", "check of shear"}, {"Label33", "check of punch"}, {"Label34", "check of bearing"},
    {"Label35", "Required PC"}, {"Label36", "Required RC"}, {"Label37", "Required steel"},
};

// What a stopped run or the circular option on Form12 or Form13 also clears
// in the tables and the sketch.
inline const LabelText kMomentResetOnly[] = {
    {"Label43", ""}, {"Label44", ""}, {"Label45", ""}, {"Label46", ""}, {"Label47", ""}, {"Label48", ""},
    {"Label28", "L1"}, {"Label27", "L"}, {"Label25", "B1"}, {"Label26", "B"}, {"Label50", ""}, {"Label51", ""},
};
