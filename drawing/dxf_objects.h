#pragma once
// The OBJECTS section of the drawing's DXF: the root dictionary and the
// dictionaries, plot-style placeholder, multiline style and layouts an
// AutoCAD 2000 file is expected to hold, each naming its owner, so a reader
// that audits ownership finds nothing to repair.
class DL_WriterA;

namespace footing {

void write_dxf_objects(DL_WriterA& w);

}  // namespace footing
