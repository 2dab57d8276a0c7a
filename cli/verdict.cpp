#include "cli/verdict.h"

#include <initializer_list>
#include <utility>

namespace footing::cli {
namespace {

RowVerdict first_failing(std::initializer_list<std::pair<bool, const char*>> checks) {
    for (const auto& [holds, name] : checks)
        if (!holds) return {false, name};
    return {};
}

RowVerdict isolated_verdict(const OneWayShear& shear, const Punching& punching) {
    return first_failing({{shear.safe, "shear"}, {punching.safe, "punching"}});
}

}  // namespace

RowVerdict row_verdict(const AxialFootingResult& r) { return isolated_verdict(r.shear, r.punching); }
RowVerdict row_verdict(const MomentFootingResult& r) { return isolated_verdict(r.shear, r.punching); }

RowVerdict row_verdict(const StrapFootingResult& r) {
    return first_failing({{r.footings.strip1.shear.safe, "footing 1 shear"},
                          {r.footings.strip2.shear.safe, "footing 2 shear"},
                          {r.shear.verdict != StrapShearVerdict::Unsafe, "strap shear"}});
}

RowVerdict row_verdict(const CombinedFootingResult& r) {
    return first_failing({{r.longitudinal.shear_safe, "shear"}, {r.columns.punch_safe, "punching"}});
}

}  // namespace footing::cli
