#pragma once
// What the screen tests do as a user would: pick a bar entry from the list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Opens the box's list and clicks the entry in `row`.
inline void pickFromPopup(QComboBox* box, int row) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}
