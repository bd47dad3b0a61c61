"""A hyperlink box's caption colour as the window shows it: at rest, under the pointer, and once
its address was handed over."""

import x_session

NORMAL = 0x0000FF   # blue
HOVER = 0x0A246A    # dark navy
VISITED = 0x800000  # dark red
# 超级链接框1 and 超级链接框2 on page 1: left, top, width, height.
LINK1 = (118, 320, 88, 30)
LINK2 = (222, 320, 88, 30)
AWAY = (2, 2)  # a screen point outside the window


def caption_colour(app, rect):
    """The one caption colour of the three found in the box, or what was found."""
    found = app.colours_in(*rect)
    present = [c for c in (NORMAL, HOVER, VISITED) if found.get(c, 0) > 20]
    return present[0] if len(present) == 1 else present


def wait_for_colour(app, rect, colour):
    """True once the caption shows `colour`; otherwise what it showed last."""
    return x_session.wait_until(lambda: caption_colour(app, rect) == colour, 5) or caption_colour(app, rect)
