/*
 * Returns the one DesignFileHub, made on the first call.
 */
#include "ui/design_file_hub.h"

DesignFileHub& design_file_hub() {
    static DesignFileHub hub;
    return hub;
}
