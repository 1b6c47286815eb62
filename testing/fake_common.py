"""What the loopback fakes share."""

import os
import threading
import time


def watch_parent():
    """Ends this process once its parent has gone (a test that crashed leaves no fake behind)."""
    parent = os.getppid()

    def watch():
        while os.getppid() == parent:
            time.sleep(0.2)
        os._exit(0)

    threading.Thread(target=watch, daemon=True).start()
