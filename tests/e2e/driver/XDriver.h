#pragma once

// Drives programs under a private X session for end-to-end tests: Xlib and
// XTest only, so it works the same on any toolkit the program uses.
#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Geometry.h"
#include "tests/e2e/driver/Input.h"
#include "tests/e2e/driver/Pixels.h"
#include "tests/e2e/driver/Process.h"
#include "tests/e2e/driver/ProcessStats.h"
#include "tests/e2e/driver/Repaint.h"
#include "tests/e2e/driver/Wait.h"
#include "tests/e2e/driver/WindowManager.h"
#include "tests/e2e/driver/Windows.h"
