#include "display/stop_messages.h"
