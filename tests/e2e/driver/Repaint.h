#pragma once

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Geometry.h"
#include "tests/e2e/driver/Wait.h"

namespace ostrel::xdriver {

// A round trip through a program's own painting, for a test that must know
// the program has handled everything sent to it so far.
//
// Covers `area` with a window of the driver's own and takes it away again.
// The windows there keep nothing of what was hidden, so the program's window
// below must paint the area afresh, and it is asked to after every input
// event and message the server sent it before: a toolkit handles them in
// order, and paints from its state as it is then. True once nothing of `area` shows the
// cover's colour any more, so the screen there shows what the program drew
// after those events; false after `timeout`, as for a program that has
// stopped answering. The area must lie on the program's windows: anything
// else (the root, another program) repaints without it.
//
// Throws DriverError when a window there keeps its hidden contents (backing
// store), as the area would come back without the program.
bool repaintRoundTrip(const Connection& display, const Rect& area, Clock::duration timeout);

} // namespace ostrel::xdriver
