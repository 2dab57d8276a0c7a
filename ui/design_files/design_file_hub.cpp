/*
 * Hands out one DesignFileHub, created on first use and shared by every caller.
 */
#include "ui/design_files/design_file_hub.h"

DesignFileHub& design_file_hub() {
    static DesignFileHub hub;
    return hub;
}
