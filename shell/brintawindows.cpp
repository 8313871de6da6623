#include "brintawindows.h"

BrintaWindows::BrintaWindows(PlatformServices &platform)
    : mainWindow(platform)
    , testWindow(platform, mainWindow)
    , authoringWindow(platform, mainWindow)
{
    mainWindow.setWorkingWindows(&testWindow, &authoringWindow);
}
