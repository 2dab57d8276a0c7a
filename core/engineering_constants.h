#pragma once
// The factors and limits every design shares, written once. Keep formulas in
// their written order when substituting these: the last digit of a result can
// decide a RoundUpTo5cm step or a "less than" verdict.

namespace footing {

// Ultimate load = 1.5 x working load (dead and live loads not separated).
inline constexpr double kUltimateLoadFactor = 1.5;
// Partial safety factors of concrete and steel.
inline constexpr double kGammaC = 1.5;
inline constexpr double kGammaS = 1.15;
// Pi as the designs take it in circular areas and perimeters: 22/7.
inline constexpr double kPiNumerator = 22;
inline constexpr double kPiDenominator = 7;
// Least depth coefficient d / sqrt(Mu/(fcu b)) of an adequate section.
inline constexpr double kMinimumDepthCoefficient = 2.2;
// Least neutral-axis ratio taken in the lever arm.
inline constexpr double kMinimumNeutralAxisRatio = 0.125;
// Least bottom steel of a footing slab: 0.15 d per metre width (cm2/m).
inline constexpr double kSlabMinimumSteelPerDepth = 0.15;
// Least dowel area: 0.5 % of the loaded column area.
inline constexpr double kMinimumDowelRatio = 0.005;
// A thickness that fails its depth check is raised by this much (cm).
inline constexpr double kThicknessRaise = 5;

}  // namespace footing
