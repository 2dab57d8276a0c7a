#pragma once
// Compares the fields of a result record with the digits a worked example
// prints: "2.2" must be exactly what PlainNumber shows, "~35.885" must lie
// within half a unit of its last printed digit, "true"/"false" for a rule
// flag, a whole number for a count.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "display/number_texts.h"

namespace footing {

template <class Result>
struct Field {
    const char* name;
    std::function<double(const Result&)> value;
    const char* printed;

    template <class T>
    Field(const char* field, T Result::*member, const char* text)
        : name(field), value([member](const Result& r) { return static_cast<double>(r.*member); }), printed(text) {}
    // A field of a step record the result holds: Field("A", &R::plan, &PcPlan::A, "8").
    template <class Record, class T>
    Field(const char* field, Record Result::*record, T Record::*member, const char* text)
        : name(field),
          value([record, member](const Result& r) { return static_cast<double>((r.*record).*member); }),
          printed(text) {}
    template <class Record, class Inner, class T>
    Field(const char* field, Record Result::*record, Inner Record::*inner, T Inner::*member, const char* text)
        : name(field),
          value([record, inner, member](const Result& r) { return static_cast<double>(((r.*record).*inner).*member); }),
          printed(text) {}
    Field(const char* field, std::function<double(const Result&)> get, const char* text)
        : name(field), value(std::move(get)), printed(text) {}
};

template <class Result>
void expect_fields(const Result& r, const std::vector<Field<Result>>& fields) {
    for (const Field<Result>& field : fields) {
        SCOPED_TRACE(field.name);
        const double actual = field.value(r);
        const std::string printed = field.printed;
        if (printed == "true" || printed == "false") {
            EXPECT_EQ(actual != 0, printed == "true");
        } else if (printed.front() == '~') {
            const std::string digits = printed.substr(1);
            const std::size_t point = digits.find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
            EXPECT_NEAR(actual, std::stod(digits), 0.5 * std::pow(10.0, -decimals));
        } else {
            EXPECT_EQ(PlainNumber(actual), printed);
        }
    }
}

}  // namespace footing
