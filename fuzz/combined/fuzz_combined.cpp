// The combined footing on raw typed texts: the fourteen boxes read with
// read_number as the screen reads them, the design run, every bar choice at
// every catalogue position, every display text, the stop's message and
// correction, and the calculation sheet's HTML. A completed result holds
// only finite numbers and no negative size, count or area; no produced text
// shows nan or inf.
#include "core/bars.h"
#include "core/combined_footing.h"
#include "core/numbers.h"
#include "display/combined_footing_messages.h"
#include "display/combined_footing_texts.h"
#include "fuzz_support.h"
#include "sheet/combined_footing_sheet.h"
#include "sheet/sheet_html.h"

namespace {

using footing::CombinedBarBox;

// Line k of the fuzz input feeds the k-th field listed here, so the seventh line is fy and the
// ninth is fcu, not the screen's layout order; split_texts is asked for fourteen texts, so every
// index up to 13 exists.
footing::CombinedFootingInput read_boxes(const std::vector<std::string>& t) {
    footing::CombinedFootingInput in;
    double* fields[] = {&in.P1, &in.t1, &in.b1, &in.P2, &in.t2, &in.b2, &in.fy,
                        &in.qall, &in.fcu, &in.spacing, &in.tRC, &in.pc_extension, &in.ex, &in.cover};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = footing::read_number(t[i]);
    return in;
}

// Used for the longitudinal top section and for each transverse beam's section: every coefficient
// and the steel area must be finite and zero or above.
void check_section(const footing::SectionDesign& s, const char* what) {
    fuzz::require_not_negative(s.depth_coefficient, what);
    fuzz::require_not_negative(s.neutral_axis_ratio, what);
    fuzz::require_not_negative(s.lever_factor, what);
    fuzz::require_not_negative(s.As, what);
}

// Perimeters, areas, shape factors and the allowed stress must be zero or above, while the
// punching force Qp and stress qp are only required finite, so a negative value of either passes.
void check_punching(const footing::ColumnPunching& p, const char* what) {
    for (double v : {p.s_interior, p.s_edge, p.side, p.bo, p.Ap, p.strength.shape.written, p.strength.shape.taken, p.qpcu})
        fuzz::require_not_negative(v, what);
    fuzz::require_finite(p.Qp, what);
    fuzz::require_finite(p.qp, what);
}

// The beam's width, pressure, cantilever, moment and steel areas are checked first, then its
// section through check_section.
void check_beam(const footing::TransverseBeam& b, const char* what) {
    for (double v : {b.width, b.pressure, b.cantilever, b.M, b.As_moment, b.As_minimum, b.As})
        fuzz::require_not_negative(v, what);
    check_section(b.section, what);
}

// Each value goes either to require_not_negative or only to require_finite; the second group are
// the ones a valid design may give below zero.
void check_result(const footing::CombinedFootingResult& r) {
    const footing::CombinedFootingSizes& s = r.sizes;
    for (double v : {s.R, s.x_bar_exact, s.pc_L_exact, s.pc_L, s.pc_B_exact, s.pc_B_pressure, s.pc_B, s.rc_L, s.rc_B,
                     s.qu, s.wu, s.x0, s.a1, s.d, s.half_d, s.rc_thickness, s.pc_thickness, s.width_minimum1,
                     s.width_minimum2})
        fuzz::require_not_negative(v, "plan size");
    // a2 may come out a few 1e-17 m below 0 for a footing flush with column 2.
    fuzz::require_finite(s.a2, "a2");
    // Values down to -1e-9 pass, so a rounding result like -3e-17 is accepted while -0.001 aborts.
    if (s.a2 < -1e-9) fuzz::broken("no negative size, count, area or weight", "a2");
    // The centroid, the pressure-based width and the inner a2 are signed, so they only need be
    // finite.
    for (double v : {s.x_bar, s.rc_B_pressure, s.a2_inner}) fuzz::require_finite(v, "plan");

    const footing::LongitudinalDesign& l = r.longitudinal;
    check_section(l.top, "top section");
    for (double v : {l.M_top, l.b, l.As_top_moment, l.As_top_minimum, l.As_top, l.As_bottom_minimum, l.As_bottom,
                     l.qcu, l.As_transverse})
        fuzz::require_not_negative(v, "longitudinal");
    // The bottom moment, the scaled bottom steel, the shear force and the shear stress are signed.
    for (double v : {l.M_bottom, l.As_bottom_scaled, l.Qu, l.shear_stress}) fuzz::require_finite(v, "longitudinal");

    const footing::ColumnChecks& c = r.columns;
    check_punching(c.punching1, "punching 1");
    check_punching(c.punching2, "punching 2");
    for (double v : {c.A1_1, c.A1_2, c.fb1, c.fbu1, c.fb2, c.A2_spread, c.A2, c.area_factor_exact, c.area_factor,
                     c.fbu2, c.dowel_minimum1, c.dowel_minimum2, c.dowel_area1, c.dowel_area2})
        fuzz::require_not_negative(v, "columns");
    // The dowel demands may be negative, so only finiteness is asserted.
    for (double v : {c.D1, c.D2}) fuzz::require_finite(v, "dowel demand");

    check_beam(r.beam1, "beam 1");
    check_beam(r.beam2, "beam 2");
    for (double v : {r.bars.top, r.bars.bottom, r.bars.beam1, r.bars.beam2, r.bars.transverse})
        fuzz::require_not_negative(v, "bar count");
}

void check_texts(const footing::CombinedFootingResult& r) {
    const footing::CombinedFootingTexts t = footing::combined_footing_texts(r);
    for (const std::string* text :
         {&t.shear.text, &t.punch.text, &t.bearing.text, &t.top_steel, &t.top_bar, &t.top_bars, &t.top_bars_mark,
          &t.bottom_steel, &t.bottom_bar, &t.bottom_bars, &t.bottom_bars_mark, &t.beam1_steel, &t.beam1_bar,
          &t.beam1_bars, &t.beam1_bars_mark, &t.beam2_steel, &t.beam2_bar, &t.beam2_bars, &t.beam2_bars_mark,
          &t.transverse_bars_mark, &t.a2, &t.a1, &t.pc_length, &t.pc_width, &t.pc_thickness, &t.rc_length,
          &t.rc_width, &t.rc_thickness, &t.beam1_width, &t.beam2_width, &t.half_depth})
        fuzz::require_shown_finite(*text);
    // Runs from -1 to the catalogue's size inclusive: for a catalogue of n bars it tries n+2
    // positions, the first and the last outside the catalogue.
    for (int position = -1; position <= static_cast<int>(footing::BarCatalogue.size()); ++position) {
        for (CombinedBarBox box : {CombinedBarBox::Top, CombinedBarBox::Bottom, CombinedBarBox::Beam1,
                                   CombinedBarBox::Beam2}) {
            const auto choice = footing::combined_bar_choice(r, box, position);
            const bool in_catalogue = position >= 0 && position < static_cast<int>(footing::BarCatalogue.size());
            // A choice at a position outside the catalogue aborts the run as a finding.
            if (choice && !in_catalogue) fuzz::broken("no bar choice outside the catalogue", "position");
            if (choice) {
                fuzz::require_not_negative(choice->diameter, "bar diameter");
                fuzz::require_not_negative(choice->count, "bar count");
            }
            // Texts are checked whenever produced, whether or not a choice exists at this
            // position.
            if (const auto texts = footing::combined_bar_texts(r, box, position)) {
                fuzz::require_shown_finite(texts->bars);
                fuzz::require_shown_finite(texts->bars_mark);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input lines past the fourteenth join the last text, so extra lines all go into cover.
    const footing::CombinedFootingInput in = read_boxes(fuzz::split_texts(data, size, 14));
    // An odd length designs under the current code's rules.
    const footing::CombinedFootingOutcome outcome =
        footing::design_combined_footing(in, size % 2 ? footing::ecp2007_rules() : footing::classic_rules());
    // Only a completed result is checked field by field and for its bar choices; a stopped outcome
    // skips both.
    if (const auto* result = std::get_if<footing::CombinedFootingResult>(&outcome)) {
        check_result(*result);
        check_texts(*result);
    }
    // Both are asked of every outcome and are optional, so an outcome that yields no message or no
    // correction checks nothing here.
    if (const auto message = footing::combined_stop_message(outcome)) fuzz::require_shown_finite(message->prompt);
    if (const auto correction = footing::combined_correction(outcome)) fuzz::require_shown_finite(correction->text);
    // The sheet is rendered for completed and stopped runs alike, at each position inside the
    // catalogue only.
    for (int position = 0; position < static_cast<int>(footing::BarCatalogue.size()); ++position)
        fuzz::require_shown_finite(footing::render_html(footing::combined_footing_sheet(in, outcome, position)));
    return 0;
}
