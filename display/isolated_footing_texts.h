#pragma once
// The texts of the three isolated footings, as their screens show them and
// as the calculation sheet and the schedule repeat them: the plan tables,
// the projections of the sketch, the quantities, the verdicts, the steel,
// the bar texts, and the messages of a stopped run.
#include <string>

#include "core/bars.h"
#include "display/number_texts.h"
#include "core/design_stop.h"
#include "core/numbers.h"
#include "display/stop_messages.h"

namespace footing {

// The mesh in one bar: 'use 8 bars/m', ' 17  bar/L', ' 15  bar/B', ' 86.95  Kg steel'.
struct IsolatedBarTexts {
    std::string per_metre;
    std::string over_L;
    std::string over_B;
    std::string weight;
};

IsolatedBarTexts isolated_bar_texts(const MeshBars& bars);

// The bar box's text for the mesh's bar: ' 12 mm'.
std::string bar_entry_text(const MeshBars& bars);

// 'shear stress is safe ' / 'shear stress is unsafe ' (both end in a blank).
std::string shear_verdict(bool safe);
// 'punch stress is safe' / 'punch stress is unsafe'.
std::string punching_verdict(bool safe);
// 'bearing stress is safe', or the dowels: 'As dowel  13.33cm2'.
std::string bearing_verdict(bool safe, double As_dowel);

struct IsolatedFootingTexts {
    // The PC and RC tables in m, and the sketch's marks of the thicknesses in cm.
    std::string pc_length;        // '3'
    std::string pc_width;         // '2.7'
    std::string pc_thickness;     // '0.4'
    std::string pc_thickness_cm;  // '40'
    std::string rc_length;        // '2.2'
    std::string rc_width;         // '1.9'
    std::string rc_thickness;     // '0.6'
    std::string rc_thickness_cm;  // '60'
    // The projections of the RC footing beyond the column faces along L.
    std::string long_projection;   // '0.9'
    std::string short_projection;  // '0.7'
    // Quantities.
    std::string pc_volume;  // '3.24  m3 of pc'
    std::string rc_volume;  // '2.508  m3 of Rc'
    // Checks; every verdict label keeps its colour either way.
    std::string shear;     // 'shear stress is safe '
    std::string punching;  // 'punch stress is safe'
    std::string bearing;   // 'bearing stress is safe' or the dowels
    bool shear_safe = false;
    bool punching_safe = false;
    bool bearing_safe = false;
    // Steel both ways and the mesh in 12 mm bars.
    std::string steel_area;  // '8.25'
    std::string bar_entry;   // ' 12 mm'
    IsolatedBarTexts bars;
};

// Every text but the projections, from the fields the isolated footings'
// results share (AxialFootingResult, MomentFootingResult).
template <class Result>
IsolatedFootingTexts isolated_footing_texts(const Result& r) {
    IsolatedFootingTexts texts;
    texts.pc_length = PlainNumber(r.L1);
    texts.pc_width = PlainNumber(r.B1);
    texts.pc_thickness = PlainNumber(r.t1 / 100);
    texts.pc_thickness_cm = PlainNumber(r.t1);
    texts.rc_length = PlainNumber(r.L);
    texts.rc_width = PlainNumber(r.B);
    texts.rc_thickness = PlainNumber(r.tRC / 100);
    texts.rc_thickness_cm = PlainNumber(r.tRC);
    texts.pc_volume = PlainNumber(r.volumes.V_pc) + "  m3 of pc";
    texts.rc_volume = PlainNumber(r.volumes.V_rc) + "  m3 of Rc";
    texts.shear = shear_verdict(r.shear.safe);
    texts.punching = punching_verdict(r.punching.safe);
    texts.bearing = bearing_verdict(r.bearing.safe, r.bearing.As_dowel);
    texts.shear_safe = r.shear.safe;
    texts.punching_safe = r.punching.safe;
    texts.bearing_safe = r.bearing.safe;
    texts.steel_area = PlainNumber(RoundEven(r.strip.section.As, 2));
    texts.bar_entry = bar_entry_text(r.bars);
    texts.bars = isolated_bar_texts(r.bars);
    return texts;
}

// The messages of a stopped run: 'input data error', and 'depth is unsafe ,
// please increase depth and redesign' (a blank before the comma).
StopMessage isolated_stop_message(const InputError& stop);
StopMessage isolated_stop_message(const DepthNotAdequate& stop);

// The raised RC thickness as it is written back into its box: '24'.
std::string raised_thickness_text(const DepthNotAdequate& stop);

}  // namespace footing
