# SPDX-License-Identifier: MIT
# Loaded by the screen reader from its preferences folder: whatever it would
# say is also written, a line each, to the file named in PASYANS_HEARD.
import logging
import os

_log = logging.getLogger("speech")
_path = os.environ.get("PASYANS_HEARD")
# The preferences may be loaded more than once; one handler is enough.
if _path and not any(getattr(h, "pasyans", False) for h in _log.handlers):
    _handler = logging.FileHandler(_path, encoding="utf-8")
    _handler.setFormatter(logging.Formatter("%(message)s"))
    _handler.pasyans = True
    _log.addHandler(_handler)

# The reader's own debug log, when asked for, is written line by line: a
# run killed at a failure keeps what led to it.
from orca import debug as _debug  # noqa: E402

if _debug.debugFile and hasattr(_debug.debugFile, "reconfigure"):
    _debug.debugFile.reconfigure(line_buffering=True)
