// Hostile texts typed into the real screens: whatever is typed, a press of
// "design" ends in a message or a completed design, never a crash or hang,
// never "nan" or "inf" in a label, and the boxes keep what was typed but for
// the one correction a stop writes back.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "test_support.h"
#include "ui/screen/design_screen.h"
#include "ui/screen/design_screen_factory.h"

namespace {


QStringList hostileTexts() {
    return {QString(), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("&H"),
            QStringLiteral("&HFFFFFFFF"), QStringLiteral("1e308"), QStringLiteral("1e-320"),
            QStringLiteral("0.0000001"), QStringLiteral("9999999999"), QStringLiteral("1,5"),
            QStringLiteral("abc"), QString(10000, QLatin1Char('9'))};
}

// A printed non-finite double: "nan", "inf" or "infinity" as a word of its own.
bool showsNonFinite(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

struct Screen {
    explicit Screen(const char* name) : widget(create_design_screen(QString::fromLatin1(name))) {
        widget->show();
        for (QLineEdit* box : widget->findChildren<QLineEdit*>())
            if (box->objectName().startsWith(QLatin1String("Text"))) boxes.append(box);
        for (QPushButton* button : widget->findChildren<QPushButton*>())
            if (button->isDefault()) design = button;
    }
    std::unique_ptr<DesignScreen> widget;
    QList<QLineEdit*> boxes;
    QPushButton* design = nullptr;
};

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void everyScreenSurvivesHostileTexts_data();
    void everyScreenSurvivesHostileTexts();
};

void HostileInputTest::everyScreenSurvivesHostileTexts_data() {
    QTest::addColumn<QString>("form");
    for (const DesignScreenName& screen : design_screens()) QTest::newRow(screen.form) << QString::fromLatin1(screen.form);
}

// Each hostile text alone in each box, then in every box at once; each case
// pressed twice, so a correction written back is also designed with.
void HostileInputTest::everyScreenSurvivesHostileTexts() {
    QFETCH(QString, form);
    RecordedMessages messages;
    ScopedMessages guard(messages);
    Screen screen(form.toLatin1().constData());
    QVERIFY(screen.design);
    QVERIFY(!screen.boxes.isEmpty());
    QStringList defaults;
    for (QLineEdit* box : screen.boxes) defaults.append(box->text());

    for (const QString& hostile : hostileTexts()) {
        for (qsizetype target = -1; target < screen.boxes.size(); ++target) {  // -1: every box
            for (qsizetype i = 0; i < screen.boxes.size(); ++i)
                screen.boxes[i]->setText(target < 0 || i == target ? hostile : defaults[i]);
            for (int press = 0; press < 2; ++press) {
                QStringList typed;
                for (QLineEdit* box : screen.boxes) typed.append(box->text());
                messages.entries.clear();
                QTest::mouseClick(screen.design, Qt::LeftButton);
                const QString where = QStringLiteral("%1 box %2 \"%3\" press %4")
                                          .arg(form, target < 0 ? QStringLiteral("all")
                                                                : screen.boxes[target]->objectName(),
                                               hostile.left(12))
                                          .arg(press);
                QVERIFY2(messages.entries.size() <= 1, qPrintable(where));
                int changed = 0;
                for (qsizetype i = 0; i < screen.boxes.size(); ++i)
                    if (screen.boxes[i]->text() != typed[i]) ++changed;
                QVERIFY2(changed <= (messages.entries.isEmpty() ? 0 : 1), qPrintable(where));
                for (QLabel* label : screen.widget->findChildren<QLabel*>())
                    QVERIFY2(!showsNonFinite(label->text()),
                             qPrintable(where + QStringLiteral(": ") + label->objectName() +
                                        QStringLiteral(" = ") + label->text().left(40)));
            }
        }
    }
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
