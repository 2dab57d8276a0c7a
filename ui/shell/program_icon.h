#pragma once
// The program's icon, every size rendered from its drawing at build time
// (":/icons/<side>.png"). The pictures are read when a size is first asked
// for, not at start-up: a window system that shows one size reads one file.
#include <QIcon>

QIcon program_icon();
