#include "core/rules.h"

namespace footing {

const Rules& classic_rules() {
    static const Rules rules{};
    return rules;
}

}  // namespace footing
