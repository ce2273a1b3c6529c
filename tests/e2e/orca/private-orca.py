#!/usr/bin/python3
"""Starts Debian's screen reader as a private instance for one test.

    private-orca.py ORCA-OPTION...

The screen reader's launcher refuses to start while any other instance of
the same user runs (another test, or the developer's own), and names its
process so that such instances see it too. A test's instance has its own
buses, speech server and preferences, so it needs neither: this runs the
launcher unchanged except for those two steps. The options are the
launcher's own (a preferences directory, say).
"""

import runpy
import sys

launcher = runpy.run_path("/usr/bin/orca", run_name="private_orca")["main"].__globals__
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.argv = ["orca", *sys.argv[1:]]
sys.exit(launcher["main"]())
