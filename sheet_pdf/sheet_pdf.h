#pragma once
// The calculation sheet as an A4 portrait document on any paged device: a
// PDF file, or the printer the user picked. Every page has a running header
// (program, version, design, footing mark) and the footer "page N of M";
// tables never split a row and repeat their head row on a new page; the
// sketch is drawn in vectors. Needs a QGuiApplication (the offscreen
// platform is enough, so the batch runs without a display); fonts are DejaVu.
#include "sheet_pdf/sheet_sketch.h"

class QIODevice;
class QPagedPaintDevice;
class QString;

namespace footing {
class Sheet;
}

// A4 portrait with the sheet's margins; call before painting on a printer.
void set_sheet_page(QPagedPaintDevice& device);

// Paints the sheet on `device` as it is set up and returns the number of
// pages, or 0 when the device cannot be painted on.
int paint_sheet(const footing::Sheet& sheet, QPagedPaintDevice& device, const SheetSketch& sketch = {});

// Writes the sheet as an A4 PDF; false when it cannot be written. The file
// is replaced only when the whole document has been written.
bool write_sheet_pdf(const footing::Sheet& sheet, const QString& path, const SheetSketch& sketch = {});
bool write_sheet_pdf(const footing::Sheet& sheet, QIODevice& out, const SheetSketch& sketch = {});
