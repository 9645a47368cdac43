// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/placement.h"

namespace tavi {

Point mainWindowOrigin(Size screen, Size window)
{
    if (screen.width == 640)
        return {0, 0};
    // Each half is cut to whole pixels before subtracting: a window 601 wide on a screen of 800
    // starts at 100, not 99.
    return {screen.width / 2 - window.width / 2, screen.height / 2 - window.height / 2 - 22};
}

Point centredOver(Rect owner, Size box, int extraDown)
{
    // A box wider than its owner sticks out on both sides.
    return {owner.x + (owner.width - box.width) / 2, owner.y + (owner.height - box.height) / 2 + extraDown};
}

Point splashOrigin(Size screen, Size window)
{
    return {screen.width / 2 - window.width / 2, screen.height / 2 - window.height / 2 - 40};
}

} // namespace tavi
