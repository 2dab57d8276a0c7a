/*
 * Checks how ColumnMap::match reads a CSV header row against design inputs. It returns either a
 * ColumnMap or a CsvError. The tests check the role each header cell gets, where the mark and
 * design columns sit, and how a design's inputs map to header cells. They also check that values
 * lying past the header are refused. Most tests use a one-entry registry holding the fake pad
 * design, while unit spellings and error messages are checked against the built-in designs.
 */
#include "cli/column_map.h"

#include <gtest/gtest.h>

#include "cli/design_catalogue.h"
#include "fake_design.h"

namespace footing::cli {
namespace {

// Builds a record whose line defaults to 1, so tests that check error lines pass their own number.
CsvRecord row(std::vector<std::string> fields, std::size_t line = 1) { return {line, std::move(fields)}; }

const DesignRegistry& fake_designs() {
    // Built once on first use by an immediately invoked lambda, so the returned reference stays
    // valid for every test.
    static const DesignRegistry registry = [] {
        DesignRegistry r;
        r.add(testing::fake_pad_design());
        return r;
    }();
    return registry;
}

// A refused header is reported as a non-fatal failure; std::get then throws bad_variant_access,
// ending that test.
ColumnMap matched(const CsvRecord& header, const DesignRegistry& designs = fake_designs()) {
    auto match = ColumnMap::match(header, designs);
    if (const CsvError* error = std::get_if<CsvError>(&match)) ADD_FAILURE() << error->message;
    return std::get<ColumnMap>(match);
}

std::vector<ColumnRole> roles(const ColumnMap& map) {
    std::vector<ColumnRole> r;
    for (const FileColumn& c : map.columns()) r.push_back(c.role);
    return r;
}

TEST(ColumnMap, NamesMatchWithoutCaseInAnyOrderAndUnitsInBracketsAreRead) {
    // Header cells are trimmed and matched without case, so " T " and "MARK" match, while "Level",
    // the empty cell and "Notes" fall to Carried.
    const ColumnMap map = matched(row({" T ", "MARK", "p", "Round", "Design", "Level", "", "Notes"}));
    using enum ColumnRole;
    EXPECT_EQ(roles(map), (std::vector<ColumnRole>{Input, Mark, Input, Input, Design, Carried, Carried, Carried}));
    EXPECT_EQ(map.mark(), 1u);
    EXPECT_EQ(map.design(), 4u);
    // P, q, t, cover, round: the design's order; q and cover absent.
    const auto cells = map.cells_of(testing::fake_pad_design());
    // One entry per design input in the design's order, holding its header index or nullopt: t is
    // cell 0, P cell 2, round cell 3.
    EXPECT_EQ(cells, (std::vector<std::optional<std::size_t>>{2, std::nullopt, 0, std::nullopt, 3}));
}

TEST(ColumnMap, RealDesignsTakeTheirUnitsInEitherBracketAndCommonSpellings) {
    const DesignRegistry designs = builtin_designs();
    for (const char* header : {"Pw (t)", "Pw [t]", "Pw (ton)", "PW [TON]", "Mw (t.m)", "Mw [ton.m]", "fcu (kg/cm2)",
                               "fy [kg\\cm2]", "qall (kg/cm\xC2\xB2)", "spacing (m)"}) {
        auto match = ColumnMap::match(row({header}), designs);
        ASSERT_TRUE(std::holds_alternative<ColumnMap>(match)) << header << ": " << std::get<CsvError>(match).message;
        EXPECT_EQ(std::get<ColumnMap>(match).columns()[0].role, ColumnRole::Input) << header;
    }
}

struct HeaderErrorCase {
    std::vector<std::string> header;
    std::size_t column;
    std::string message;
};

TEST(ColumnMap, RefusesRepeatedColumnsAndForeignUnitsNamingTheCell) {
    const DesignRegistry designs = builtin_designs();
    const HeaderErrorCase cases[] = {
        {{"Pw", "t", "PW"}, 3, "column \"PW\" repeats column 1"},
        {{"Mark", "t", "mark"}, 3, "column \"mark\" repeats column 1"},
        {{"cover", "", "COVER [cm]"}, 3, "column \"COVER\" repeats column 1"},
        {{"mark", "Pw (kN)"}, 2,
         "column \"Pw (kN)\" is in \"kN\"; the batch reads Pw in t: convert the values and write \"Pw (t)\""},
        {{"fcu [N/mm2]"}, 1,
         "column \"fcu [N/mm2]\" is in \"N/mm2\"; the batch reads fcu in kg/cm2: convert the values and write "
         "\"fcu (kg/cm2)\""},
    };
    for (const HeaderErrorCase& c : cases) {
        auto match = ColumnMap::match(row(c.header, 4), designs);
        ASSERT_TRUE(std::holds_alternative<CsvError>(match)) << c.message;
        const CsvError& error = std::get<CsvError>(match);
        EXPECT_EQ(error.line, 4u);
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.message, c.message);
    }
}

TEST(ColumnMap, CarriedColumnsMayRepeatAndHoldValuesButAValueBeyondTheHeaderStopsTheRow) {
    const ColumnMap map = matched(row({"P", "", "Notes", "notes"}));
    const DesignAdapter& design = *fake_designs().find("fake-pad");
    const auto cells = map.cells_of(design);
    EXPECT_FALSE(map.stray_cells(row({"100", "x", "a", "b", " "}, 2), design, cells, ';'));
    EXPECT_EQ(map.stray_cells(row({"100", "", "", "", "7"}, 5), design, cells, ';'),
              "line 5: \"7\" is a value beyond the header's 4 columns");
}

}  // namespace
}  // namespace footing::cli
